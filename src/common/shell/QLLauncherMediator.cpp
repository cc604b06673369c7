/*
 * Turns the launcher root's events about connectivity, leaving and module loading into
 * notifications, and acts on the player's answers. To ask about leaving, it sends
 * SHOW_QUERY_POPUP, which comes back to handleNotification; there the popup on show is remembered
 * before the base class opens the query. The answer returns to the click handlers with the popup's
 * text, which is how they tell one question from another. Yes exits or confirms leaving, while No
 * stays and restores the displaced popup.
 */
#include "common/shell/QLLauncherMediator.h"

#include "common/keyboard/KeyboardMediator.h"
#include "common/model/ExternalAppURIObject.h"
#include "common/model/FlashVarsVO.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLLogger.h"
#include "platform/host/Application.h"

namespace zd {

using Names = QLNotifications;

void QLLauncherMediator::onRegister() {
    listenToLobby(QLLauncher::URL_MONITOR_INITIAL_SETUP_COMPLETE, [this] { onUrlMonitorInitialSetupComplete(); });
    listenToLobby(QLLauncher::URL_MONITOR_TIMEOUT, [this] { onUrlMonitorTimeout(); });
    listenToLobby(QLLauncher::URL_MONITOR_CHANGED_TO_ONLINE, [this] { onUrlMonitorChangedToOnline(); });
    listenToLobby(QLLauncher::URL_MONITOR_CHANGED_TO_OFFLINE, [this] { onUrlMonitorChangedToOffline(); });
    relayLobbyEvent(QLLauncher::DEACTIVATE_APP, Names::DEACTIVATE_APP);
    relayLobbyEvent(QLLauncher::REACTIVATE_APP, Names::REACTIVATE_APP);
    listenToLobby(QLLauncher::SHOW_EXIT_APP_QUERY, [this] { onShowExitAppQuery(); });
    // The launcher's junction mediator answers this notification by taking its pipes down.
    relayLobbyEvent(QLLauncher::CLEAR_CUR_MODULE_DATA, Names::CLEAR_CUR_MODULE_DATA);
    listenToLobby(QLLauncher::MODULE_LOADED, [this] { onModuleAdded(); });
    // The event may come more than once: replaceMediator first removes a mediator of the same
    // name, so two never stand side by side.
    listenToLobby(QLLauncher::REGISTER_KEYBOARD_MEDIATOR,
                  [this] { replaceMediator(make<KeyboardMediator>(*_launcher.keyboardView())); });

    QLLobbyMediator::onRegister();
    // Comes after the listeners above, so a probe result that arrives at once still finds its
    // handler.
    _launcher.setupURLMonitor();
    Application::getInstance().addEventListener(Application::LEAVING_QUERIED, this,
                                                &QLLauncherMediator::onLeavingQueried);
}

void QLLauncherMediator::onUrlMonitorInitialSetupComplete() {
    reportMissingOverride();
}

void QLLauncherMediator::onUrlMonitorTimeout() {
    reportMissingOverride();
}

void QLLauncherMediator::reportMissingOverride() const {
    QLLogger::error(QLError("Function needs to be overridden"), {{"mediatorName", name()}});
}

void QLLauncherMediator::onUrlMonitorChangedToOnline() {
    // Set before the notification, so that whoever reacts to it and reads isOnline gets the new
    // value.
    FlashVarsVO::getInstance().isOnline = true;
    sendNotification(Names::SET_TO_ONLINE_MODE);
}

void QLLauncherMediator::onUrlMonitorChangedToOffline() {
    FlashVarsVO::getInstance().isOnline = false;
    sendNotification(Names::SET_TO_OFFLINE_MODE);
}

void QLLauncherMediator::onShowExitAppQuery() {
    // exitApp is handed over as the way out to take. The launcher puts its own quit question only
    // when askBeforeLeaving returns false.
    if (!Application::getInstance().askBeforeLeaving(&QLLauncher::exitApp))
        sendNotification(Names::SHOW_QUERY_POPUP, PopupConsts::QUIT_APP_QUERY);
}

void QLLauncherMediator::onLeavingQueried(Event& event) {
    // Holds the default action back until the player answers: Yes leads to confirmLeaving and No
    // to stay.
    event.preventDefault();
    sendNotification(Names::SHOW_QUERY_POPUP, PopupConsts::QUIT_ZENDRILL_QUERY);
}

void QLLauncherMediator::onClearCurMediatorData() {
    sendNotification(Names::KEYBOARD_HIDE);
    QLLobbyMediator::onClearCurMediatorData();
}

void QLLauncherMediator::onModuleAdded() {
    QLLogger::warning(" needs to be overridden");
}

Mediator::Interests QLLauncherMediator::listNotificationInterests() const {
    return appended(QLLobbyMediator::listNotificationInterests(),
                    {Names::SHOW_SIGNING_IN_POPUP, Names::HIDE_SIGNING_IN_POPUP, Names::CLEAR_VIEWS_FROM_LAUNCHER,
                     Names::LAUNCH_EXTERNAL_APP});
}

void QLLauncherMediator::handleNotification(const Notification& note) {
    // A question takes the notification popup's place, as over a failed save's Retry, and No brings that one back.
    // It takes the place of a question about leaving too, which then gets no answer.
    if (note.name == Names::SHOW_QUERY_POPUP) {
        // Has to precede the base class's handling, which closes the popup on show and overwrites
        // curPopupMsg with the query's text.
        _launcher.rememberDisplacedPopup(note.body.text());
        Application::getInstance().stay();
    }

    // SHOW_QUERY_POPUP matches no branch here and falls to the last one, where the base class
    // opens the query.
    if (note.name == Names::SHOW_SIGNING_IN_POPUP)
        _launcher.showSigningInPopup(note.body.text());
    else if (note.name == Names::HIDE_SIGNING_IN_POPUP)
        _launcher.hidePopup();
    else if (note.name == Names::CLEAR_VIEWS_FROM_LAUNCHER)
        _launcher.clearCurViewAndMediatorData();
    else if (note.name == Names::LAUNCH_EXTERNAL_APP)
        _launcher.launchExternalApp(note.body.as<ExternalAppURIObject>());
    else
        QLLobbyMediator::handleNotification(note);
}

void QLLauncherMediator::handlePopupOkClick(std::string_view message) {
    if (message == PopupConsts::LOBBY_URL_MONITOR_TIMEOUT_ERROR) return QLLauncher::exitApp();
    QLLobbyMediator::handlePopupOkClick(message);
}

void QLLauncherMediator::handlePopupYesClick(std::string_view message) {
    if (message == PopupConsts::QUIT_APP_QUERY) return QLLauncher::exitApp();
    // A game asks the same question about leaving it, and its Yes only leaves the game.
    if (message == PopupConsts::QUIT_ZENDRILL_QUERY && Application::getInstance().confirmLeaving()) return;
    // A QUIT_ZENDRILL_QUERY for which confirmLeaving returned false also gets here, and goes on as
    // an ordinary Yes.
    QLLobbyMediator::handlePopupYesClick(message);
}

void QLLauncherMediator::handlePopupNoClick(std::string_view message) {
    Application::getInstance().stay();
    // Whatever hides or supersedes the displaced popup takes the query away too, so then no answer comes.
    _launcher.restoreDisplacedPopup();
    QLLobbyMediator::handlePopupNoClick(message);
}

void QLLauncherMediator::handlePopupCancelClick(std::string_view message) {
    // Ends here with a warning, so the base class never hears of a Cancel on a failed file.
    if (isFailedFileMessage(message))
        return QLLogger::warning("We are not handling missing or blocked sounds in Launchers");
    QLLobbyMediator::handlePopupCancelClick(message);
}

} // namespace zd
