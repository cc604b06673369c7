/*
 * Reports a challenge game under a saving popup, which is hidden on success before the proxy
 * disposes of itself.
 */
#include "zendrill/api/buddies/ZDChallengeCompleteProxy.h"

#include "common/tools/PopupConsts.h"
#include "zendrill/api/buddies/BuddyRequests.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillModuleNotifications.h"

namespace zd {
namespace {

constexpr FailureTexts COMPLETION_FAILURE{"Zendrill - Could not send challenge complete.",
                                          "Zendrill - OAUTH - Could not send challenge complete.",
                                          PopupConsts::ZD_CHALLENGE_COMPLETE_PROXY_SAVE_ERROR};

} // namespace

ZDChallengeCompleteProxy::ZDChallengeCompleteProxy() : ZDGameCallProxy(NAME, COMPLETION_FAILURE) {
    keepThroughEveryFailure();
}

void ZDChallengeCompleteProxy::completeChallenge(int friendId, int gameId) {
    showSavingPopup(PopupConsts::SAVING_SCORES_MSG);
    const auto report = [this, friendId, gameId](const OptionalToken& token) {
        // The player's id is read when the request is built, which outside a browser is after the
        // token has come.
        send(make<ZDChallengeCompleteRequest>(ZDUserVO::getInstance().zdUserId, friendId, gameId, token));
    };
    // The callback takes an OptionalToken so that both ways can share it: a browser reports at
    // once without a token, anything else waits for one.
    isInBrowser() ? report(std::nullopt) : fetchOAuthToken(report);
}

void ZDChallengeCompleteProxy::onRequestSuccess(QLRequestEvent&) {
    QLLogger::debug("Challenge Complete Success!");
    hideSavingPopup();
    sendNotification(ZendrillModuleNotifications::CHECK_AND_REPORT_PRACTICE_GAMES);
    dispose();
}

} // namespace zd
