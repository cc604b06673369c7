#pragma once

#include "zendrill/launcher/buddies/ZDChallengeBuddyComponent.h"
#include "zendrill/launcher/buddies/ZDFriendPopupBaseComponent.h"

namespace zd {

/// The left panel: the player's buddies, each with a challenge to play.
class ZDFriendPopupChallengeComponent : public ZDFriendPopupBaseComponent {
public:
    /// Shows each challenge on its buddy's row, now or once the row is made. One of a player who has no row is dropped.
    void populateChallenges(const ChallengeList& challenges);

private:
    std::string_view noDataMessage() const override { return "Add a Reru Zevid, then challenge them!"; }
    ListPtr createList() override { return createListAt(6, 470); }
    RowPtr makeContentBox(const BuddyRecord& record) override;

    /// The challenges of each buddy, in the order in which they came.
    std::map<int, ChallengeList> _challenges;
};

} // namespace zd
