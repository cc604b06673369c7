#pragma once

#include "common/api/QLController.h"

namespace zd {

/// Gives a new core its junction, and a mediator for the root that is the notification's body.
class ZendrillModuleStartupCommand : public QLController {
public:
    void execute(const Notification& note) override;
};

} // namespace zd
