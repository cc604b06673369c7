/*
 * Tries a user name and password by asking for a token with them. Success copies both from the
 * finished request into ZDUserVO and asks for the user's details. A failure is split three ways:
 * no connection, refused details, and everything else. Both outcomes first close the popup that
 * login opened.
 */
#include "zendrill/api/account/ZDLoginProxy.h"

#include "common/model/LocalLoginStoreVO.h"
#include "common/model/QLTracker.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLNotifications.h"
#include "zendrill/api/ZDOAuthTokenMonitor.h"
#include "zendrill/api/account/AccountRequests.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZDUserVO.h"

namespace zd {

ZDLoginProxy::ZDLoginProxy() : ZDProxy(NAME, ZDLauncherNotifications::FACADE_KEY) {
    leaveOutLogoutButton();
}

void ZDLoginProxy::login(const std::string& userName, const std::string& password) {
    // Drops the token state of an earlier sign-in before the new details are tried, so that it
    // can't be used for another player.
    ZDOAuthTokenMonitor::getInstance().resetVO();
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::LOGIN_ATTEMPT_STARTED));
    sendNotification(QLNotifications::SHOW_SIGNING_IN_POPUP, PopupConsts::SIGNING_IN_MSG);
    send(make<ZDLoginRequest>(userName, password));
}

void ZDLoginProxy::onRequestSuccess(QLRequestEvent& event) {
    sendNotification(QLNotifications::HIDE_SIGNING_IN_POPUP);
    const auto& request = event.qlRequest<ZDLoginRequest>();
    ZDUserVO& user = ZDUserVO::getInstance();
    // The details come from the request, so what is kept is exactly what the server accepted. They
    // must be stored before the notification below, because later token fetches read them from
    // ZDUserVO.
    user.userName = request.username();
    user.password = request.password();
    sendNotification(ZDLauncherNotifications::ZENDRILL_REQUEST_USER_INFO);
    dispose();
}

void ZDLoginProxy::onRequestError(QLRequestEvent& event) {
    sendNotification(QLNotifications::HIDE_SIGNING_IN_POPUP);
    // Being offline is checked first and ends here, so a remembered login survives it and no
    // failed login is tracked.
    if (!isConnectedToInternet()) {
        handleNoInternetConnection();
        return dispose();
    }

    // Silence says nothing about the password.
    if (isAnswer(event.statusCode())) {
        LocalLoginStoreVO::getInstance().deleteTempUser();
        LocalLoginStoreVO::getInstance().save();
    }

    // A refusal is for the player to correct, so it is tracked as invalid details and gets its own
    // popup instead of going through handleRequestError.
    if (event.statusCode() == QLRequestEvent::STATUS_CODE_UNAUTHORIZED) {
        QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::LOGIN_FAIL, ZDAnonymousEvent::INVALID_DETAILS));
        sendNotification(QLNotifications::SHOW_ALERT_POPUP, PopupConsts::ZD_INVALID_LOGIN);
        dispose();
    } else {
        QLTracker::trackEvent(
            ZDAnonymousEvent(ZDAnonymousEvent::LOGIN_FAIL, ZDAnonymousEvent::LOGIN_PROXY_REQUEST_ERROR));
        handleRequestError(event, QLError("Zendrill - Unable to log user in"), PopupConsts::ZD_LOGIN_PROXY_LOAD_ERROR);
    }
}

} // namespace zd
