/*
 * Turns notifications, events from the root and answers to popups into calls on the root or into
 * further notifications. Requests that need one root call without arguments are found in a table,
 * which also supplies their names as interests; the others are matched by name, and the rest go to
 * the base class. A login is checked here before it is sent on. Signing out, whether the server
 * confirms it or cannot be reached, ends with the last login forgotten and the login menu on show.
 */
#include "zendrill/launcher/core/ZDLauncherMediator.h"

#include "common/model/QLTracker.h"
#include "common/tools/NumberToWordConvertor.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLLogger.h"
#include "platform/host/Application.h"
#include "zendrill/api/account/ZDLogoutProxy.h"
#include "zendrill/launcher/buddies/ZDChallengePopupMediator.h"
#include "zendrill/launcher/core/NotificationBodies.h"
#include "zendrill/launcher/core/ZDLauncherFacade.h"
#include "zendrill/launcher/menus/ZDDecommissionedMenuMediator.h"
#include "zendrill/launcher/menus/ZDLoginMenuMediator.h"
#include "zendrill/launcher/menus/ZDMainMenuMediator.h"
#include "zendrill/launcher/popups/ZDLoginPopupView.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/core/ZendrillModule.h"

#include <algorithm>

namespace zd {
namespace {

using Notes = ZDLauncherFacade;

/// A notification that is answered by one operation of the root.
struct RootRequest {
    std::string_view notification;
    void (ZDLauncher::*operation)();
};

// A row is all that such a request needs: listNotificationInterests subscribes to its name and
// handleNotification calls the member beside it. The member must take no arguments, so a request
// with a body, such as the one for the scores, is handled separately.
constexpr RootRequest ROOT_REQUESTS[] = {
    {Notes::LOAD_LOGIN_MENU, &ZDLauncher::createLoginView},
    {Notes::LOAD_MAIN_MENU, &ZDLauncher::createMainMenuView},
    {Notes::LOAD_ZENDRILL_MODULE, &ZDLauncher::loadZendrillModule},
    {Notes::SHOW_LOGIN_POPUP, &ZDLauncher::showLoginPopup},
    {Notes::SHOW_OPTIONS_POPUP, &ZDLauncher::showOptionsPopup},
    {Notes::SHOW_RULES_POPUP, &ZDLauncher::showRulesPopup},
    {Notes::SHOW_CHALLENGE_POPUP, &ZDLauncher::showChallengePopup},
    {Notes::CREATE_WEB_VIEW_MANAGER_AND_PRELOAD, &ZDLauncher::createWebViewManagerAndPreload},
    {Notes::SHOW_STUDENT_REGISTRATION_WEB_VIEW, &ZDLauncher::showStudentRegistrationWebView},
    {Notes::SHOW_ADULT_REGISTRATION_WEB_VIEW, &ZDLauncher::showAdultRegistrationWebView},
    {Notes::HIDE_ALL_WEB_VIEWS, &ZDLauncher::hideAllWebViews},
    {Notes::CLEAR_WEB_VIEW_MANAGER, &ZDLauncher::clearWebViewManager},
};

/// OK on any of these returns to the login menu.
constexpr std::string_view FAILURE_TEXTS[] = {
    PopupConsts::ZD_LOGOUT_PROXY_LOAD_ERROR,
    PopupConsts::ZD_FRIENDS_LIST_LOAD_ERROR,
    PopupConsts::ZD_FRIEND_REQUESTS_LOAD_ERROR,
    PopupConsts::ZD_ADD_FRIEND_LOAD_ERROR,
    PopupConsts::ZD_DECLINE_FRIEND_LOAD_ERROR,
    PopupConsts::ZD_ACCEPT_FRIEND_LOAD_ERROR,
    PopupConsts::ZD_SEARCH_FRIEND_LOAD_ERROR,
    PopupConsts::ZD_CHALLENGE_PROXY_LOAD_ERROR,
    PopupConsts::ZD_CHALLENGE_COMPLETE_PROXY_SAVE_ERROR,
};

/// An invitation to register, with the action that its answer is tracked as and what Yes sends.
struct PracticeQuery {
    std::string_view message;
    std::string_view action;
    std::string_view registration;
};

// A popup's answer comes back with only its message text, so that text serves as the key here. The
// text that was shown must be the same constant, or the answer falls through to the base class.
constexpr PracticeQuery PRACTICE_QUERIES[] = {
    {PopupConsts::ZD_PRACTICE_GAME_PARENT_QUERY, ZDAnonymousEvent::PARENT_PRACTICE_POPUP,
     Notes::SHOW_ADULT_REGISTRATION_WEB_VIEW},
    {PopupConsts::ZD_PRACTICE_GAME_STUDENT_QUERY, ZDAnonymousEvent::STUDENT_PRACTICE_POPUP,
     Notes::SHOW_STUDENT_REGISTRATION_WEB_VIEW},
};

// Only a count of exactly 1 is singular: "challenge" ends as "pending challenge." for 1 and as
// "pending challenges." for 2. The plural is a bare "s", so the thing named must form its plural
// that way.
std::string pendingSentence(int count, const std::string& thing) {
    return "You have " + NumberToWordConvertor::convertToWordForSentence(count) + " pending " + thing +
           (count == 1 ? "." : "s.");
}

} // namespace

void ZDLauncherMediator::onRegister() {
    // The shared data is reset and the listeners are added before the base class registers, so
    // whatever that sets off finds both in place.
    resetZendrillVO();
    listenToLobby(ZDLauncher::LOGIN_POPUP_LOGIN_CLICK, [this] { onLoginPopupLoginClick(); });
    listenToLobby(ZDLauncher::OPTIONS_POPUP_SIGN_OUT_CLICK, [this] { showSignOutPopupQuery(); });
    listenToLobby(ZDLauncher::REGISTER_CHALLENGE_POPUP_MEDIATOR, [this] { onRegisterChallengePopupMediator(); });
    relayLobbyEvent(ZDLauncher::DEREGISTER_CHALLENGE_POPUP_MEDIATOR, Notes::CLEAR_CHALLENGE_POPUP_MEDIATOR);
    QLLauncherMediator::onRegister();
}

// A notification reaches handleNotification only if its name is listed here, so a new branch there
// also needs its name in this list, unless it is a row of the table.
Mediator::Interests ZDLauncherMediator::listNotificationInterests() const {
    Interests interests = QLLauncherMediator::listNotificationInterests();
    for (const RootRequest& request : ROOT_REQUESTS) interests.push_back(request.notification);
    return appended(interests,
                    {Notes::SHOW_SCORES_POPUP, Notes::SHOW_SIGN_OUT_POPUP, Notes::LOGOUT_USER_SUCCESSFUL,
                     Notes::USER_STATUS_UPDATE, Notes::CLEAR_ZENDRILL_VO, Notes::SHOW_PRACTICE_GAME_POPUP_QUERY});
}

void ZDLauncherMediator::handleNotification(const Notification& note) {
    // The table is searched first and a match returns at once, so a name in it never gets to the
    // branches below or to the base class.
    for (const RootRequest& request : ROOT_REQUESTS)
        if (note.name == request.notification) return std::invoke(request.operation, _root);

    // Without scores in the body, the popup is shown with a default TopScores.
    if (note.name == Notes::SHOW_SCORES_POPUP)
        _root.showScoresPopup(note.body.valueOr(TopScores()));
    else if (note.name == Notes::SHOW_SIGN_OUT_POPUP)
        showSignOutPopupQuery();
    else if (note.name == Notes::LOGOUT_USER_SUCCESSFUL)
        onSignedOut();
    else if (note.name == Notes::USER_STATUS_UPDATE)
        displayStatusUpdateTip(note.body.as<UserStatusUpdate>());
    else if (note.name == Notes::CLEAR_ZENDRILL_VO)
        resetZendrillVO();
    else if (note.name == Notes::SHOW_PRACTICE_GAME_POPUP_QUERY)
        showPracticeGamePopupQuery();
    else
        QLLauncherMediator::handleNotification(note);
}

// The name alone decides which class the view is cast to, and static_cast checks nothing at run
// time, so no two view classes may share a VIEW_NAME. A new screen needs a branch here: with an
// unlisted name it is only logged and gets no mediator from this method. A current view must be
// set before this runs.
void ZDLauncherMediator::onRegisterCurViewMediator() {
    QLView& view = *_root.curView();
    const std::string_view viewName = view.viewName();
    QLLogger::info("registering : " + std::string(viewName));
    if (viewName == ZDLoginMenuView::VIEW_NAME) {
        replaceMediator(make<ZDLoginMenuMediator>(static_cast<ZDLoginMenuView&>(view)));
    } else if (viewName == ZDMainMenuView::VIEW_NAME) {
        replaceMediator(make<ZDMainMenuMediator>(static_cast<ZDMainMenuView&>(view)));
    } else if (viewName == ZDDecommissionedMenuView::VIEW_NAME) {
        replaceMediator(make<ZDDecommissionedMenuMediator>(static_cast<ZDDecommissionedMenuView&>(view)));
    } else {
        QLLogger::switchNotFound(viewName, "curViewName");
        QLLogger::error(QLError("curMediatorName == NULL"));
    }
}

// A mediator that is already registered stays, so a newly built popup gets its own only after the
// previous one has been removed. If the root holds no popup, nothing is registered.
void ZDLauncherMediator::onRegisterChallengePopupMediator() {
    if (facade()->hasMediator(ZDChallengePopupMediator::NAME))
        QLLogger::warning("ZDChallengePopupMediator already exist, do not register it a a second time.");
    else if (ZDChallengePopupView* popup = _root.challengePopupView())
        facade()->registerMediator(make<ZDChallengePopupMediator>(*popup));
}

void ZDLauncherMediator::onUrlMonitorInitialSetupComplete() {
    sendNotification(Notes::LOAD_MIN_APP_VERSION_NUMBER);
}

void ZDLauncherMediator::onModuleAdded() {
    QLModule* module = _root.curModule();
    // The order matters. The start-up data travels to the game by pipe, so whatever connects the
    // module in answer to MODULE_ADDED must have done so before the second notification makes the
    // junction mediator send it.
    sendNotification(Notes::MODULE_ADDED, module);
    if (module->lobbyName() == ZendrillModule::NAME)
        sendNotification(Notes::ZENDRILL_MODULE_SEND_STARTUP_DATA);
    else
        QLLogger::switchNotFound(module->lobbyName());
}

// A field that still holds its prompt counts as empty. The user name is tested first, so when both
// are missing only the alert about the name appears. The popup is cleared only after both tests
// pass; a refusal keeps it for another try.
void ZDLauncherMediator::onLoginPopupLoginClick() {
    LoginDetails login{_root.userName(), _root.password()};
    if (login.userName.empty() || login.userName == ZDLoginPopupView::USERNAME_PROMPT)
        return refuseLogin(PopupConsts::ZD_LOGIN_USERNAME_EMPTY_ALERT);
    if (login.password.empty() || login.password == ZDLoginPopupView::PASSWORD_PROMPT)
        return refuseLogin(PopupConsts::ZD_LOGIN_PASSWORD_EMPTY_ALERT);
    _root.clearLoginPopup();
    sendNotification(Notes::LOGIN_USER, std::move(login));
}

void ZDLauncherMediator::refuseLogin(std::string_view alert) {
    sendNotification(Notes::SHOW_ALERT_POPUP, alert);
    // The alert covers the form. Its OK is not waited for, as the end of some call can take the alert away.
    _root.reenableLoginPopup();
}

// Serves both the options popup's button and SHOW_SIGN_OUT_POPUP. Nothing is signed out yet: the
// Yes to the plain question comes back through handlePopupYesClick, which sends LOGOUT_USER.
void ZDLauncherMediator::showSignOutPopupQuery() {
    // While a sign-out would lose the player's work, the question is about that, and its Yes signs out.
    if (!Application::getInstance().askBeforeLeaving([this] { sendNotification(Notes::LOGOUT_USER); }))
        sendNotification(Notes::SHOW_QUERY_POPUP, PopupConsts::LOGOUT_ZENDRILL_USER);
}

void ZDLauncherMediator::onPopupLogoutClick() {
    // The steps run inside the callback because leaving may first have to be confirmed; until then
    // the popups and the session stay as they are. No logout request is sent, so the session is
    // reset here before onSignedOut does the rest.
    Application::getInstance().leave([this] {
        _root.clearNoConnectionPopup();
        _root.hidePopup();
        ZDLogoutProxy::resetSession();
        onSignedOut();
    });
}

// The common end of a sign-out confirmed by LOGOUT_USER_SUCCESSFUL and of one made on this device
// alone.
void ZDLauncherMediator::onSignedOut() {
    // A waiting popup can be dismissed, so the player's scores or buddies may still be on their way, or on show.
    sendNotification(Notes::CLEAR_ALL_PROXIES);
    // A change of screen leaves the launcher's popups alone, so without this call they would stay
    // over the login menu.
    _root.clearLauncherPopups();
    _root.forgetLastLogin();
    _root.createLoginView();
}

// Each count above 0 adds its own sentence, challenges first. With 2 challenges and 1 request, the
// tip has one line ending in "challenges." and a second ending in "request."; with both at 0 no
// tip is sent.
void ZDLauncherMediator::displayStatusUpdateTip(const UserStatusUpdate& update) {
    std::string tip;
    if (update.challenges > 0) tip += pendingSentence(update.challenges, "challenge") + '\n';
    if (update.friends > 0) tip += pendingSentence(update.friends, "Reru Zevid request");
    if (!tip.empty()) sendNotification(Notes::SHOW_TIP_POPUP, tip);
}

void ZDLauncherMediator::handlePopupYesClick(std::string_view message) {
    if (message == PopupConsts::LOGOUT_ZENDRILL_USER) return sendNotification(Notes::LOGOUT_USER);
    // The Yes is tracked before the registration page is asked for, and the row decides both: the
    // parent's question leads to the adult page, the student's to the student page.
    for (const PracticeQuery& query : PRACTICE_QUERIES) {
        if (message != query.message) continue;
        QLTracker::trackEvent(ZDAnonymousEvent(query.action, ZDAnonymousEvent::YES));
        return sendNotification(query.registration);
    }
    QLLauncherMediator::handlePopupYesClick(message);
}

void ZDLauncherMediator::handlePopupNoClick(std::string_view message) {
    // A No to an invitation is tracked and opens nothing. A No to the sign-out question matches no
    // row and goes to the base class.
    for (const PracticeQuery& query : PRACTICE_QUERIES)
        if (message == query.message)
            return QLTracker::trackEvent(ZDAnonymousEvent(query.action, ZDAnonymousEvent::NO));
    QLLauncherMediator::handlePopupNoClick(message);
}

void ZDLauncherMediator::handlePopupOkClick(std::string_view message) {
    if (std::find(std::begin(FAILURE_TEXTS), std::end(FAILURE_TEXTS), message) != std::end(FAILURE_TEXTS))
        resetDataAndReturnToLoginMenu();
    else
        QLLauncherMediator::handlePopupOkClick(message);
}

void ZDLauncherMediator::resetDataAndReturnToLoginMenu() {
    // Whoever signs in next may be someone else, so nothing of this player's session is kept for them, and no call
    // that this player started can still answer or fail over their screens.
    ZDLogoutProxy::resetSession();
    sendNotification(Notes::CLEAR_ALL_PROXIES);
    _root.forgetLastLogin();
    // This comes last, so the session, the calls and the login are already cleared when the table
    // answers it with createLoginView.
    sendNotification(Notes::LOAD_LOGIN_MENU);
}

// Resets the one shared object in place instead of replacing it, so a pointer to it, such as the
// one sent to a game, still points to the current data.
void ZDLauncherMediator::resetZendrillVO() {
    ZendrillVO::getInstance().resetVO();
}

} // namespace zd
