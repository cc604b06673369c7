#pragma once

#include "common/api/QLController.h"

namespace zd {

/// Restarts every paused proxy of its core.
class RetryRequestController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Pauses the core's proxies and the connectivity probe while the app is in the background.
class DeactivateReactivateController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Gives up every running proxy of its core.
class ClearAllProxiesController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// OK on a kept call's popup, beside its Retry, gives that call up.
class GiveUpCallController : public QLController {
public:
    void execute(const Notification& note) override;
};

} // namespace zd
