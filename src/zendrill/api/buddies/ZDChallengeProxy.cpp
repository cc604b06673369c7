/*
 * Fetches a token, asks for the player's challenges under a loading popup, and passes on the
 * parsed list before disposing of itself.
 */
#include "zendrill/api/buddies/ZDChallengeProxy.h"

#include "common/tools/PopupConsts.h"
#include "zendrill/api/ListReader.h"
#include "zendrill/api/buddies/BuddyRequests.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZDUserVO.h"

namespace zd {
namespace {

constexpr FailureTexts CHALLENGES_FAILURE{"Zendrill - Could not load challenge data.",
                                          "Zendrill - OAUTH - Could not load challenge data.",
                                          PopupConsts::ZD_CHALLENGE_PROXY_LOAD_ERROR};

} // namespace

ZDChallengeProxy::ZDChallengeProxy() : ZDCallProxy(NAME, ZDLauncherNotifications::FACADE_KEY, CHALLENGES_FAILURE) {}

void ZDChallengeProxy::requestChallenges() {
    showSavingPopup(PopupConsts::LOADING_DATA_MSG);
    // The player's id is read once the token is there, not when the challenges are asked for.
    fetchOAuthToken(
        [this](const std::string& token) { send(make<ZDChallengeRequest>(token, ZDUserVO::getInstance().zdUserId)); });
}

void ZDChallengeProxy::onRequestSuccess(QLRequestEvent& event) {
    const auto challenges = ListReader::challenges(event.qlRequest<APIRequest>().responseString());
    // An answer that cannot be read as a list takes the same way as a failed request, and no
    // notification goes out.
    if (!challenges) return onRequestError(event);

    hideSavingPopup();
    sendNotification(ZDLauncherNotifications::REQUESTED_CHALLENGES, *challenges);
    dispose();
}

} // namespace zd
