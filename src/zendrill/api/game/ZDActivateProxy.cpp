/*
 * Tells the server that the current game has started, then announces GAME_ACTIVATED and disposes
 * of itself.
 */
#include "zendrill/api/game/ZDActivateProxy.h"

#include "common/tools/PopupConsts.h"
#include "zendrill/api/game/GameRequests.h"
#include "zendrill/model/ZendrillModuleNotifications.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {
namespace {

constexpr FailureTexts ACTIVATION_FAILURE{"Zendrill - Could not activate game.",
                                          "Zendrill - OAUTH - Could not activate game.",
                                          PopupConsts::ZD_ACTIVATE_PROXY_LOAD_ERROR};

} // namespace

ZDActivateProxy::ZDActivateProxy() : ZDGameCallProxy(NAME, ACTIVATION_FAILURE) {}

void ZDActivateProxy::tabletActivate() {
    fetchOAuthToken([this](const std::string& token) { requestActivation(token); });
}

// Takes an OptionalToken, so it can also be called without a token. The game id is read here,
// after any wait for the token, and a game without one is sent as 0.
void ZDActivateProxy::requestActivation(const OptionalToken& token) {
    send(make<ZDActivateRequest>(token, ZendrillVO::getInstance().gameId.value_or(0)));
}

void ZDActivateProxy::onRequestSuccess(QLRequestEvent&) {
    sendNotification(ZendrillModuleNotifications::GAME_ACTIVATED);
    dispose();
}

} // namespace zd
