/*
 * Loads the scores behind a waiting popup and hands them to the launcher. There is no browser
 * variant here: the request is sent only from the token's callback. A reply that cannot be read as
 * a list still counts as a success and does not lead to the error texts.
 */
#include "zendrill/api/game/ZDTopScoresProxy.h"

#include "common/tools/PopupConsts.h"
#include "zendrill/api/ListReader.h"
#include "zendrill/api/game/GameRequests.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZDUserVO.h"

namespace zd {
namespace {

constexpr FailureTexts TOP_SCORES_FAILURE{"Zendrill - Error loading Zendrill top scores data",
                                          "Zendrill - OAUTH - Error loading Zendrill top scores data.",
                                          PopupConsts::ZD_TOP_SCORES_PROXY_LOAD_ERROR};

} // namespace

ZDTopScoresProxy::ZDTopScoresProxy() : ZDCallProxy(NAME, ZDLauncherNotifications::FACADE_KEY, TOP_SCORES_FAILURE) {}

void ZDTopScoresProxy::load() {
    showSavingPopup(PopupConsts::LOADING_DATA_MSG);
    fetchOAuthToken(
        [this](const std::string& token) { send(make<ZDTopScoresRequest>(token, ZDUserVO::getInstance().zdUserId)); });
}

void ZDTopScoresProxy::onRequestSuccess(QLRequestEvent& event) {
    // Hiding comes first, so that it cannot hit the scores popup requested below.
    hideSavingPopup();
    const auto scores = ListReader::topScores(event.qlRequest<APIRequest>().responseString());
    sendNotification(ZDLauncherNotifications::SHOW_SCORES_POPUP, scores.value_or(TopScores()));
    dispose();
}

} // namespace zd
