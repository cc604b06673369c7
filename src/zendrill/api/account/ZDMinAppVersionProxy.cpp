/*
 * Sends the app's system and version to the server and acts on the code in its answer: go on to
 * the automatic login, suggest an upgrade, or insist on one. It builds on APIProxy directly, as
 * the call carries no token and can run before anyone has signed in. An answer without a code
 * takes the same path as a failed call.
 */
#include "zendrill/api/account/ZDMinAppVersionProxy.h"

#include "common/model/FlashVarsVO.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLNotifications.h"
#include "zendrill/api/account/AccountRequests.h"
#include "zendrill/model/ZDLauncherNotifications.h"

namespace zd {

ZDMinAppVersionProxy::ZDMinAppVersionProxy() : APIProxy(NAME, ZDLauncherNotifications::FACADE_KEY) {
    leaveOutLogoutButton();
}

void ZDMinAppVersionProxy::loadMinVersionNum() {
    const FlashVarsVO& flashVars = FlashVarsVO::getInstance();
    // This popup stays up while the server is asked, and both outcomes have to close it.
    sendNotification(QLNotifications::SHOW_SIGNING_IN_POPUP, PopupConsts::ZD_LOADING_MIN_APP_VERSION);
    send(make<ZDMinAppVersionRequest>(flashVars.os(), flashVars.appVersionNum()));
}

void ZDMinAppVersionProxy::onRequestSuccess(QLRequestEvent& event) {
    // An answer that isn't JSON becomes a null here, which has no code, so it is handled as an
    // error by the next line.
    const auto code = QLJson::text(event.qlRequest<APIRequest>().responseJSON().value_or(Json()), "code");
    // Leaves before the popup is closed below, because onRequestError closes it itself.
    if (!code) return onRequestError(event);

    sendNotification(QLNotifications::HIDE_SIGNING_IN_POPUP);
    // Only "OK" leads on to the login. The two upgrade codes differ in their popup: the forced one
    // can't be closed.
    if (code == "OK")
        sendNotification(ZDLauncherNotifications::CHECK_FOR_AUTO_LOGIN);
    else if (code == "REQUEST_UPGRADE")
        sendNotification(QLNotifications::SHOW_ALERT_POPUP, PopupConsts::ZD_APP_UPDATE_RECOMMENDED_ALERT);
    else if (code == "FORCE_UPGRADE")
        sendNotification(QLNotifications::SHOW_NON_CLOSEABLE_POPUP, PopupConsts::ZD_APP_UPDATE_CRUCIAL_ALERT);
    else
        QLLogger::switchNotFound(code);
    dispose();
}

void ZDMinAppVersionProxy::onRequestError(QLRequestEvent& event) {
    sendNotification(QLNotifications::HIDE_SIGNING_IN_POPUP);
    handleRequestError(event, QLError("Zendrill - Could not load minAppVersion"),
                       PopupConsts::LOAD_MIN_APP_VERSION_NUM_ERROR);
}

} // namespace zd
