/*
 * Brings the launcher up and switches what it shows: menus, the game module, popups and web views.
 * Launch parameters are stored in ZendrillVO, where the first view's tracking and the automatic
 * sign-in find them. A popup has one member here, and showing it again first closes the old one.
 * What the player does in a popup comes back as an event, which is either handled here or passed
 * on as a lobby event. A typed login waits in two members until it is read or forgotten.
 */
#include "zendrill/launcher/core/ZDLauncher.h"

#include "common/model/AirbrakeVO.h"
#include "common/model/QLTracker.h"
#include "common/tools/PopupEvent.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"
#include "common/tools/Secrets.h"
#include "common/tools/StringTool.h"
#include "common/ui/text/FontHolders.h"
#include "zendrill/launcher/buddies/ZDChallengePopupView.h"
#include "zendrill/launcher/core/NotificationBodies.h"
#include "zendrill/launcher/core/ZDLauncherFacade.h"
#include "zendrill/launcher/menus/ZDDecommissionedMenuView.h"
#include "zendrill/launcher/menus/ZDLoginMenuView.h"
#include "zendrill/launcher/menus/ZDMainMenuView.h"
#include "zendrill/launcher/popups/ZDFinePrintPopupView.h"
#include "zendrill/launcher/popups/ZDHtmlTextConsts.h"
#include "zendrill/launcher/popups/ZDLoginPopupView.h"
#include "zendrill/launcher/popups/ZDOptionsPopupView.h"
#include "zendrill/launcher/popups/ZDScoresPopupView.h"
#include "zendrill/launcher/webviews/ZDWebViewMananger.h"
#include "zendrill/model/TrackingAPIKEYConsts.h"
#include "zendrill/model/ZDLauncherFeatureToggleConsts.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/core/ZendrillModule.h"

namespace zd {

ZDLauncher::ZDLauncher() : QLLauncher(NAME) {
    AirbrakeVO& reports = AirbrakeVO::getInstance();
    // Filled in as soon as the launcher exists, so that a report from any later step of the setup
    // finds its key and project.
    reports.apiKey = AirbrakeVO::KV_AU_TABLET_API_KEY();
    reports.projectId = AirbrakeVO::KV_AU_TABLET_PROJECT_ID();
}

void ZDLauncher::loadFonts() {
    QLLauncher::loadFonts();
    // These two are called for their effect alone; nothing they make is kept here.
    ZendrillModuleFonts();
    ZendrillLauncherFonts();
}

void ZDLauncher::setupFacade() {
    // The facade is a shared instance, and the launcher only points at it.
    _facade = &ZDLauncherFacade::getInstance();
    _facade->startup(*this);
}

void ZDLauncher::populateFlashVarsVO() {
    populateDeviceAndAppParameters();
    QLLogger::bigBreak();
    QLLogger::debug("Zendrill Build Type: " + ZendrillVO::getInstance().buildType());
    QLLogger::bigBreak();
}

// Goes past QLLauncher's version straight to QLLobby's.
void ZDLauncher::createHolders() {
    // The device's own keyboard does the typing here, so there is no holder for an on-screen one.
    QLLobby::createHolders();
}

// A device that is neither iOS nor Android gets no tracking code here.
void ZDLauncher::setupTrackingCodes() {
    const FlashVarsVO& device = FlashVarsVO::getInstance();
    if (device.isIOS())
        QLTracker::init(TrackingAPIKEYConsts::retrieveZDAU_iOS_TrackingCode());
    else if (device.isAndroid())
        QLTracker::init(TrackingAPIKEYConsts::retrieveZDAU_Android_TrackingCode());
}

void ZDLauncher::loadFirstView() {
    // The flag comes from handleOnInvoke, so the launch parameters must be in by now to be
    // counted. It tells that login details were supplied, not that a sign-in has succeeded.
    QLTracker::trackEvent(ZDAppLaunchEvent(ZendrillVO::getInstance().loginDetailsArePrepopulated
                                               ? ZDAppLaunchEvent::ACTION_AUTHENTICATED
                                               : ZDAppLaunchEvent::ACTION_ANONYMOUS));
    // Settled when the program is built, though both branches must still compile.
    if constexpr (ZDLauncherFeatureToggleConsts::IS_DECOMMISSIONED)
        createDecommissionedMenuView();
    else
        createLoginView();
}

void ZDLauncher::handleDeactivate() {
    QLLauncher::handleDeactivate();
    // Null until createWebViewManagerAndPreload has run, so the app can go to the background
    // before there are any web views.
    if (_webViewManager) _webViewManager->deactivate();
}

void ZDLauncher::reactivate() {
    QLLauncher::reactivate();
    if (_webViewManager) _webViewManager->reactivate();
}

void ZDLauncher::handleOnInvoke(const Json& parameters) {
    std::string userName = QLJson::text(parameters, "userName").value_or("");
    std::string password = QLJson::text(parameters, "password").value_or("");
    // The pair is taken whole or not at all. Parameters with userName "ann" and no password give
    // an empty password and return here, leaving details from an earlier launch as they were.
    if (userName.empty() || password.empty()) return;

    ZendrillVO& record = ZendrillVO::getInstance();
    record.prepopulatedUserName = std::move(userName);
    record.prepopulatedPassword = std::move(password);
    // checkForAutoLogin and loadFirstView test this flag rather than the texts, so it may be set
    // only when both are filled.
    record.loginDetailsArePrepopulated = true;
}

void ZDLauncher::handleNavigateBack() {
    // While a module is open the press is logged and goes no further; the base class handles it
    // only when there is none.
    if (curModule()) return QLLogger::warning("Switch not found - curModuleClass " + curModule()->className());
    QLLogger::warning("Switch not found - curViewClass " + (curView() ? curView()->className() : "null"));
    QLLauncher::handleNavigateBack();
}

void ZDLauncher::createLoginView() {
    createCurView(make<ZDLoginMenuView>());
}

void ZDLauncher::createMainMenuView() {
    createCurView(make<ZDMainMenuView>());
}

void ZDLauncher::createDecommissionedMenuView() {
    // Set before the view is made, so that the view finds the mode already on.
    ZendrillVO::getInstance().practiceMode = true;
    createCurView(make<ZDDecommissionedMenuView>());
}

void ZDLauncher::loadZendrillModule() {
    createModule(make<ZendrillModule>());
}

void ZDLauncher::onModuleReplacedByView() {
    // A failure can end a game without its exit message, and the next game must not be the old challenge.
    ZendrillVO::getInstance().resetVO();
}

void ZDLauncher::showLoginPopup() {
    // Closing first means that a second call replaces the popup, and the one member is enough to
    // reach it.
    clearLoginPopup();
    _loginPopupView = openPopup(make<ZDLoginPopupView>());
    // Each opening makes a new popup, so the listeners have to be added again each time.
    _loginPopupView->addEventListener(ZDLoginPopupView::LOGIN_CLICK, this, &ZDLauncher::onLoginClick);
    _loginPopupView->addEventListener(ZDLoginPopupView::RULES_CLICK, this, &ZDLauncher::showRulesPopup);
    _loginPopupView->addEventListener(ZDLoginPopupView::STUDENT_REGISTER_CLICK, this,
                                      &ZDLauncher::onStudentRegisterClick);
}

void ZDLauncher::clearLoginPopup() {
    closePopup(_loginPopupView);
}

void ZDLauncher::reenableLoginPopup() {
    // The popup may have been closed in the meantime, and then there is nothing to enable.
    if (_loginPopupView) _loginPopupView->reenable();
}

void ZDLauncher::onLoginClick(PopupEvent& event) {
    const auto& login = event.eventBody().as<LoginDetails>();
    // The old password is wiped before the new one is assigned, and not merely overwritten.
    forgetLastLogin();
    _userName = login.userName;
    _password = login.password;
    // The event carries no login. Its receiver reads userName() and password(), so both members
    // must be set before it goes out.
    sendLobbyEvent(LOGIN_POPUP_LOGIN_CLICK);
}

void ZDLauncher::onStudentRegisterClick() {
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::CLICKED_STUDENT_REGISTER));
    showStudentRegistrationWebView();
}

std::string ZDLauncher::userName() const {
    // The text is kept as typed and trimmed on each reading, so " ann " is handed out as "ann".
    return StringTool::trim(_userName);
}

std::string ZDLauncher::password() const {
    // Trimmed like the name, so spaces typed at either end of a password are not passed on.
    return StringTool::trim(_password);
}

void ZDLauncher::forgetLastLogin() {
    _userName.clear();
    // The name is only cleared, but the password's characters go through the wiping helper.
    Secrets::wipe(_password);
}

void ZDLauncher::showOptionsPopup() {
    clearOptionsPopup();
    _optionsPopupView = openPopup(make<ZDOptionsPopupView>());
    _optionsPopupView->addEventListener(ZDOptionsPopupView::SIGN_OUT_BTN_CLICKED, this, &ZDLauncher::onSignOutClick);
    _optionsPopupView->addEventListener(ZDOptionsPopupView::RULES_BTN_CLICKED, this, &ZDLauncher::showRulesPopup);
    _optionsPopupView->addEventListener(ZDOptionsPopupView::PRIVACY_BTN_CLICKED, this, &ZDLauncher::showPrivacyPopup);
    _optionsPopupView->addEventListener(ZDOptionsPopupView::COPYRIGHT_BTN_CLICKED, this,
                                        &ZDLauncher::showCopyrightPopup);
}

void ZDLauncher::clearOptionsPopup() {
    closePopup(_optionsPopupView);
}

void ZDLauncher::onSignOutClick() {
    // The popup goes first, so whatever answers the sign-out starts without it on the screen.
    clearOptionsPopup();
    sendLobbyEvent(OPTIONS_POPUP_SIGN_OUT_CLICK);
}

// The login popup and the options popup both lead here, and neither is closed by it; only an
// earlier fine-print popup is.
void ZDLauncher::showRulesPopup() {
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::OPENED_RULES_POPUP));
    showFinePrintPopup(ZDHtmlTextConsts::RULES_2015_HTML_TEXT);
}

void ZDLauncher::showPrivacyPopup() {
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::OPENED_PRIVACY_POPUP));
    showFinePrintPopup(ZDHtmlTextConsts::PRIVACY_2015_HTML_TEXT);
}

void ZDLauncher::showCopyrightPopup() {
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::OPENED_COPYRIGHT_POPUP));
    showFinePrintPopup(ZDHtmlTextConsts::COPYRIGHT_HTML_TEXT);
}

void ZDLauncher::showFinePrintPopup(std::string_view htmlText) {
    clearFinePrintPopup();
    _finePrintPopupView = openPopup(make<ZDFinePrintPopupView>(htmlText));
}

void ZDLauncher::clearFinePrintPopup() {
    closePopup(_finePrintPopupView);
}

void ZDLauncher::showScoresPopup(const TopScores& scores) {
    clearScoresPopup();
    _scoresPopupView = openPopup(make<ZDScoresPopupView>());
    _scoresPopupView->showScores(scores);
}

void ZDLauncher::clearScoresPopup() {
    closePopup(_scoresPopupView);
}

void ZDLauncher::showChallengePopup() {
    clearChallengePopup();
    _challengePopupView = popupHolder->addChild(make<ZDChallengePopupView>());
    _challengePopupView->setFlashVarsVO(FlashVarsVO::getInstance());
    // Sent last, because a mediator that asks for challengePopupView() must find the view in place
    // and its settings made.
    sendLobbyEvent(REGISTER_CHALLENGE_POPUP_MEDIATOR);
}

void ZDLauncher::clearChallengePopup() {
    // Without this return, the call at the start of showChallengePopup, or from
    // clearLauncherPopups, would ask for a mediator to be removed when no popup had been open.
    if (!_challengePopupView) return;
    closePopup(_challengePopupView);
    // Once the mediator has gone, ZDFriendsController drops the popup's calls that still wait for
    // a token.
    sendLobbyEvent(DEREGISTER_CHALLENGE_POPUP_MEDIATOR);
}

ZDChallengePopupView* ZDLauncher::challengePopupView() const {
    if (!_challengePopupView)
        QLLogger::warning(
            "You have attempted to access the challengePopupView component off ZDLauncher but it does not exist");
    // May be null, after the warning above. The launcher keeps its own share in the view, so the
    // caller must not hold this pointer beyond the popup's closing.
    return _challengePopupView.get();
}

// Each of these calls can be made whether or not its popup is open. The web views are left alone;
// they go with clearWebViewManager.
void ZDLauncher::clearLauncherPopups() {
    clearLoginPopup();
    clearOptionsPopup();
    clearFinePrintPopup();
    clearScoresPopup();
    clearChallengePopup();
}

void ZDLauncher::createWebViewManagerAndPreload() {
    // A second call keeps the manager that is there, along with what it has loaded.
    if (_webViewManager) return;
    _webViewManager = make<ZDWebViewMananger>();
    // The settings go in before setupMe, so that they are there when it runs.
    _webViewManager->setFlashVarsVO(FlashVarsVO::getInstance());
    _webViewManager->setupMe();
    addChild(_webViewManager);
}

void ZDLauncher::showStudentRegistrationWebView() {
    // Before the manager is made, a click on student registration is tracked but opens nothing.
    if (_webViewManager) _webViewManager->showStudentRegistrationWebView();
}

void ZDLauncher::showAdultRegistrationWebView() {
    if (_webViewManager) _webViewManager->showAdultRegistrationWebView();
}

void ZDLauncher::hideAllWebViews() {
    if (_webViewManager) _webViewManager->hideAllWebViews();
}

void ZDLauncher::clearWebViewManager() {
    // The manager is closed in the same way as a popup, although it was added to the launcher
    // itself and not to popupHolder.
    closePopup(_webViewManager);
}

} // namespace zd
