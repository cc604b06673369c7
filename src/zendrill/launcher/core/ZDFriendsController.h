#pragma once

#include "common/api/QLController.h"

namespace zd {

/// Fetches an access token behind a waiting popup, and then makes the buddy call that the notification names. The body
/// of a search is the name, as a text; that of an add, an accept or a decline is the other player's id, as an int.
class ZDFriendsController : public QLController {
public:
    void execute(const Notification& note) override;
};

} // namespace zd
