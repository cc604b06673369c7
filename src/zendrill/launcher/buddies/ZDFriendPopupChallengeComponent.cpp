/*
 * Keeps the challenges by buddy id beside the rows, so that each reaches its row whichever of the
 * two comes first. Buddies must be listed before their challenges arrive.
 */
#include "zendrill/launcher/buddies/ZDFriendPopupChallengeComponent.h"

namespace zd {

void ZDFriendPopupChallengeComponent::populateChallenges(const ChallengeList& challenges) {
    _challenges.clear();
    for (const ChallengeRecord& challenge : challenges) {
        if (!lists(challenge.challengerId)) continue;
        _challenges[challenge.challengerId].push_back(challenge);
        // Null while the row is still to be made; makeContentBox then shows the stored challenges.
        if (auto* row = dynamic_cast<ZDChallengeBuddyComponent*>(rowOf(challenge.challengerId)))
            row->populateChallenge(challenge);
    }
}

ZDFriendPopupBaseComponent::RowPtr ZDFriendPopupChallengeComponent::makeContentBox(const BuddyRecord& record) {
    const auto row = make<ZDChallengeBuddyComponent>();
    row->setupChallengeBuddyComponent(_spriteRipper, record);
    if (const auto found = _challenges.find(record.id); found != _challenges.end())
        for (const ChallengeRecord& challenge : found->second) row->populateChallenge(challenge);
    return row;
}

} // namespace zd
