/*
 * Puts the signed-in player's details back to their starting values, and passes the player on to
 * the shared library's user.
 */
#include "zendrill/model/ZDUserVO.h"

#include "common/model/UserVO.h"
#include "common/tools/Secrets.h"

namespace zd {

void ZDUserVO::reset() {
    userName.clear();
    Secrets::wipe(password);
    // Zero stands for nobody. The competition goes back to 1 instead, its own default.
    zdUserId = currentRoundNum = numFriendRequests = numChallengeRequests = 0;
    competitionId = DEFAULT_COMPETITION_ID;
}

void ZDUserVO::populateQLUserVO() const {
    UserVO& user = UserVO::getInstance();
    user.resetVO();
    user.populateVO(zdUserId, userName, "en-au", zdUserId);
}

} // namespace zd
