/*
 * Saves a score in one request, sent with a token on the tablet and without one in the browser.
 * The saving popup goes up before the token is fetched, so it covers that wait too, and a success
 * takes it down before the result is announced.
 */
#include "zendrill/api/game/ZDSaveScoreProxy.h"

#include "common/tools/PopupConsts.h"
#include "zendrill/api/game/GameRequests.h"
#include "zendrill/model/ZendrillModuleNotifications.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {
namespace {

constexpr FailureTexts SAVE_FAILURE{"Zendrill - Could not save score.", "Zendrill - OAUTH - Could not save score.",
                                    PopupConsts::ZD_SAVE_SCORE_PROXY_ERROR};

} // namespace

ZDSaveScoreProxy::ZDSaveScoreProxy() : ZDGameCallProxy(NAME, SAVE_FAILURE) {
    keepThroughEveryFailure();
}

void ZDSaveScoreProxy::saveScore() {
    showSavingPopup(PopupConsts::SAVING_SCORES_MSG);
    isInBrowser() ? browserSaveScore() : tabletSaveScore();
}

void ZDSaveScoreProxy::tabletSaveScore() {
    fetchOAuthToken([this](const std::string& token) { requestSave(token); });
}

void ZDSaveScoreProxy::requestSave(const OptionalToken& token) {
    // On the tablet this runs only when the token has come, so ZendrillVO must still hold the
    // finished game by then.
    send(make<ZDSaveScoreRequest>(token, ZendrillVO::getInstance()));
}

void ZDSaveScoreProxy::onRequestSuccess(QLRequestEvent&) {
    hideSavingPopup();
    sendNotification(ZendrillModuleNotifications::SCORE_SAVED);
    dispose();
}

} // namespace zd
