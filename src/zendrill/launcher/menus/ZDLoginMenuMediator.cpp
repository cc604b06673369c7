/*
 * Answers the login menu's three buttons and the OK on popups about a failed sign-in or version
 * check. Login and sign-up share one test of the connection before their popup or web view is
 * asked for. Practice skips that test, hides the menu and asks for the game a few frames later.
 * Login and practice also drop a sign-in that is still under way.
 */
#include "zendrill/launcher/menus/ZDLoginMenuMediator.h"

#include "common/model/NetworkStatusVO.h"
#include "common/model/QLTracker.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLLogger.h"
#include "platform/mvc/Facade.h"
#include "zendrill/api/account/ZDLoginProxy.h"
#include "zendrill/api/account/ZDLogoutProxy.h"
#include "zendrill/api/account/ZDUserInfoProxy.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZendrillVO.h"

#include <algorithm>

namespace zd {
namespace {

using Notes = ZDLauncherNotifications;

/// After OK on any of these the player can try again.
constexpr std::string_view FAILURE_TEXTS[] = {
    PopupConsts::ZD_INVALID_LOGIN,
    PopupConsts::ZD_LOGIN_PROXY_LOAD_ERROR,
    PopupConsts::ZD_USER_PROXY_LOAD_ERROR,
    PopupConsts::ZD_USER_STATUS_PROXY_LOAD_ERROR,
    PopupConsts::LOAD_MIN_APP_VERSION_NUM_ERROR,
};

} // namespace

void ZDLoginMenuMediator::onRegister() {
    QLMediator::onRegister();
    _menu.addEventListener(ZDLoginMenuView::LOGIN_BTN_CLICKED, this, &ZDLoginMenuMediator::onLoginClick);
    _menu.addEventListener(ZDLoginMenuView::PRACTISE_BTN_CLICKED, this, &ZDLoginMenuMediator::onPractiseClick);
    _menu.addEventListener(ZDLoginMenuView::SIGN_UP_BTN_CLICKED, this, &ZDLoginMenuMediator::onSignUpClick);
    _menu.setupMe();
}

// The old sign-in is dropped before the connection is tested, so it is gone even if the tap then
// brings up only the offline alert.
void ZDLoginMenuMediator::onLoginClick() {
    abandonSignIn();
    openIfOnline(ZDAnonymousEvent::OPENED_LOGIN_POPUP, Notes::SHOW_LOGIN_POPUP, PopupConsts::ZD_OFFLINE_LOGIN_ALERT);
}

void ZDLoginMenuMediator::onSignUpClick() {
    openIfOnline(ZDAnonymousEvent::CLICKED_PARENT_REGISTER, Notes::SHOW_ADULT_REGISTRATION_WEB_VIEW,
                 PopupConsts::ZD_OFFLINE_SIGN_UP_ALERT);
}

// While the status is unset, a tap is only logged, since neither the alert nor the popup would be
// known to be right. Offline, the alert is shown and nothing is tracked, so the tracked action
// counts only requests that went on.
void ZDLoginMenuMediator::openIfOnline(std::string_view trackedAction, std::string_view notification,
                                       std::string_view offlineAlert) {
    const NetworkStatusVO& network = NetworkStatusVO::getInstance();
    if (network.isStatusUnset()) return QLLogger::debug("Waiting for NetworkStatusVO to determine Internet status...");
    if (!network.isConnectedToInternet()) return sendNotification(QLNotifications::SHOW_ALERT_POPUP, offlineAlert);
    QLTracker::trackEvent(ZDAnonymousEvent(trackedAction));
    sendNotification(notification);
}

void ZDLoginMenuMediator::onPractiseClick() {
    abandonSignIn();
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::PLAY_PRACTISE_GAME));
    ZendrillVO::getInstance().practiceMode = true;
    _menu.setVisible(false);
    // The game is asked for by countFrame and not here, so a few frames pass with the menu already
    // hidden.
    Clock::getInstance().addEventListener(Clock::ENTER_FRAME, this, &ZDLoginMenuMediator::countFrame);
}

/// A sign-in goes on when its waiting popup is dismissed. Once the player turns to something else, its late end must
/// not bring the main menu up in a game, or mix two students' details.
void ZDLoginMenuMediator::abandonSignIn() {
    for (const std::string_view name : {ZDLoginProxy::NAME, ZDUserInfoProxy::NAME}) {
        // Null means that this call is not registered, and then the session is left alone. If one
        // is found, it is disposed of before the session is reset, so that it cannot fill the
        // session again. Both names must belong to a ZDProxy, the type asked for here.
        auto* call = facade()->retrieveProxy<ZDProxy>(name);
        if (!call) continue;
        call->dispose();
        ZDLogoutProxy::resetSession();
    }
}

void ZDLoginMenuMediator::countFrame() {
    // With FRAMES_TO_WAIT at 3, the first two frames return here and the third goes on. The
    // listener is removed before the module is asked for, so later frames do not ask again.
    if (++_frameCount < FRAMES_TO_WAIT) return;
    Clock::getInstance().removeEventListeners(this);
    sendNotification(Notes::LOAD_ZENDRILL_MODULE);
}

void ZDLoginMenuMediator::handlePopupOkClick(std::string_view message) {
    if (std::find(std::begin(FAILURE_TEXTS), std::end(FAILURE_TEXTS), message) != std::end(FAILURE_TEXTS))
        _menu.enable();
    else if (message == PopupConsts::ZD_APP_UPDATE_RECOMMENDED_ALERT)
        sendNotification(Notes::CHECK_FOR_AUTO_LOGIN);
    else
        QLMediator::handlePopupOkClick(message);
}

void ZDLoginMenuMediator::clearMediatorData() {
    // The root holds the web view manager, so it does not go away with this menu's mediator and
    // has to be cleared by request.
    sendNotification(Notes::CLEAR_WEB_VIEW_MANAGER);
    QLMediator::clearMediatorData();
}

} // namespace zd
