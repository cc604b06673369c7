/*
 * Ends the player's token at the server and, once that has succeeded, clears the local session and
 * announces it. The call needs a token itself, so one is fetched first. If the fetch or the call
 * fails, the session isn't cleared here, and the player is told through the texts below.
 */
#include "zendrill/api/account/ZDLogoutProxy.h"

#include "common/api/tokens/JsonWebTokenMonitor.h"
#include "common/model/QLTracker.h"
#include "common/model/UserVO.h"
#include "common/tools/PopupConsts.h"
#include "zendrill/api/ZDOAuthTokenMonitor.h"
#include "zendrill/api/account/AccountRequests.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {
namespace {

// The order is that of FailureTexts: request error, token error, popup. The struct holds views and
// copies no text, so these have to outlive the proxy, as constants do.
constexpr FailureTexts LOGOUT_FAILURE{"Zendrill - Unable to log user out", "Zendrill - OAUTH - Unable to log user out",
                                      PopupConsts::ZD_LOGOUT_PROXY_LOAD_ERROR};

} // namespace

ZDLogoutProxy::ZDLogoutProxy() : ZDCallProxy(NAME, ZDLauncherNotifications::FACADE_KEY, LOGOUT_FAILURE) {}

void ZDLogoutProxy::logout() {
    showSavingPopup(PopupConsts::SIGNING_OUT_MSG);
    // The attempt is tracked only once there is a token, so a failed fetch counts as no attempt.
    // That failure goes to the handler inherited from ZDCallProxy.
    fetchOAuthToken([this](const std::string& token) {
        QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::LOGOUT_ATTEMPT_STARTED));
        send(make<ZDLogoutRequest>(token));
    });
}

// Uses no proxy and sends nothing, so it can be called without a logout request.
void ZDLogoutProxy::resetSession() {
    ZDUserVO::getInstance().reset();
    // Else the notices of whoever uses the app next would name this player.
    UserVO::getInstance().resetVO();
    ZendrillVO::getInstance().resetVO();
    JsonWebTokenMonitor::getInstance().resetVO();
    ZDOAuthTokenMonitor::getInstance().resetVO();
}

void ZDLogoutProxy::onRequestSuccess(QLRequestEvent&) {
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::LOGOUT_SUCCESS));
    hideSavingPopup();
    // Comes before the notification, so that whoever receives it no longer finds the old player's
    // data.
    resetSession();
    sendNotification(ZDLauncherNotifications::LOGOUT_USER_SUCCESSFUL);
    dispose();
}

// Adds only the tracking; the base class reports the failure.
void ZDLogoutProxy::onRequestError(QLRequestEvent& event) {
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::LOGOUT_FAIL));
    ZDCallProxy::onRequestError(event);
}

} // namespace zd
