/*
 * Sends the practice count with the competition's id and resets the count only after a success.
 * The other outcomes do not touch it, so those games are still included when reportGames() is next
 * called.
 */
#include "zendrill/api/game/ZDPracticeGameProxy.h"

#include "common/tools/PopupConsts.h"
#include "zendrill/api/game/GameRequests.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillModuleNotifications.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {

ZDPracticeGameProxy::ZDPracticeGameProxy() : APIProxy(NAME, ZendrillModuleNotifications::FACADE_KEY) {}

void ZDPracticeGameProxy::reportGames() {
    send(make<ZDPracticeGameRequest>(ZDUserVO::getInstance().competitionId, ZendrillVO::getInstance().practiceCount()));
}

void ZDPracticeGameProxy::onRequestSuccess(QLRequestEvent&) {
    ZendrillVO::getInstance().resetPracticeCount();
    dispose();
}

void ZDPracticeGameProxy::onRequestError(QLRequestEvent& event) {
    handleRequestError(event, QLError("Zendrill - Unable to record practice game complete"),
                       PopupConsts::ZD_PRACTICE_GAME_PROXY_SAVE_ERROR);
}

void ZDPracticeGameProxy::handleNoInternetConnection() {
    QLLogger::debug("No internet connection. Try again next time");
    // The base class's handling is not called, so being offline just ends this proxy.
    dispose();
}

} // namespace zd
