#pragma once

#include "zendrill/launcher/buddies/ZDChallengeBuddyComponent.h"
#include "zendrill/launcher/buddies/ZDFriendPopupBaseComponent.h"

namespace zd {

/// The left panel: the player's buddies, each with a challenge to play.
class ZDFriendPopupChallengeComponent : public ZDFriendPopupBaseComponent {
private:
    std::string_view noDataMessage() const override { return "Add a Reru Zevid, then challenge them!"; }
    ListPtr createList() override { return createListAt(6, 470); }

    RowPtr makeContentBox(const BuddyRecord& record) override {
        const auto row = make<ZDChallengeBuddyComponent>();
        row->setupChallengeBuddyComponent(_spriteRipper, record);
        return row;
    }
};

} // namespace zd
