/*
 * Has a game issued and checks it before anything else may use it. load() notes the ids, then goes
 * straight to requestGame() in the browser, or through fetchOAuthToken() on the tablet. An
 * unusable answer takes the same way as a failed request.
 */
#include "zendrill/api/game/ZDGameProxy.h"

#include "common/tools/PopupConsts.h"
#include "common/tools/QLJson.h"
#include "zendrill/api/game/GameRequests.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillModuleNotifications.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/rules/GameRules.h"

#include <algorithm>

namespace zd {
namespace {

constexpr FailureTexts GAME_FAILURE{"Zendrill - Error loading Zendrill game data",
                                    "Zendrill - OAUTH - Error loading Zendrill game data.",
                                    PopupConsts::ZD_GAME_PROXY_LOAD_ERROR};

// The count must match NUM_OF_TILES exactly, and one lower-case letter, digit or blank is enough
// to refuse the whole text.
bool fillsTheBoard(const std::string& letters) {
    const auto isLetter = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    return letters.size() == GameRules::NUM_OF_TILES && std::all_of(letters.begin(), letters.end(), isLetter);
}

} // namespace

ZDGameProxy::ZDGameProxy() : ZDGameCallProxy(NAME, GAME_FAILURE) {}

void ZDGameProxy::load() {
    // Copied before the token is fetched, so that the request is for the player and challenge of
    // this call even if either changes during the wait.
    _competitionId = ZDUserVO::getInstance().competitionId;
    _userId = ZDUserVO::getInstance().zdUserId;
    _challengeId = ZendrillVO::getInstance().challengeId();
    isInBrowser() ? browserRequestGame() : tabletRequestGame();
}

void ZDGameProxy::tabletRequestGame() {
    fetchOAuthToken([this](const std::string& token) { requestGame(token); });
}

void ZDGameProxy::requestGame(const OptionalToken& token) {
    send(make<ZDGameRequest>(token, _competitionId, _userId, _challengeId));
}

void ZDGameProxy::onRequestSuccess(QLRequestEvent& event) {
    const Json answer = event.qlRequest<APIRequest>().responseJSON().value_or(Json());
    const auto gameId = QLJson::integer(answer, "id");
    const std::string letters = QLJson::text(answer, "letters").value_or("");
    // Returning here leaves the id and letters of an earlier game in place.
    if (!gameId || !fillsTheBoard(letters)) return onRequestError(event);

    hideSavingPopup();
    ZendrillVO::getInstance().gameId = gameId;
    ZendrillVO::getInstance().letters = letters;
    sendNotification(ZendrillModuleNotifications::GAME_ID_AND_LETTERS_ARE_READY);
    dispose();
}

} // namespace zd
