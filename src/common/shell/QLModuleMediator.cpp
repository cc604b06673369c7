/*
 * Joins the module's display root to its core. Two events of the root become notifications, and
 * popup clicks about fatal failures become EXIT_MODULE, which QLModuleJunctionMediator carries
 * out. Whatever is not the module's own concern goes on to QLLobbyMediator.
 */
#include "common/shell/QLModuleMediator.h"

#include "common/tools/PopupConsts.h"

namespace zd {

using Names = QLNotifications;

void QLModuleMediator::onRegister() {
    relayLobbyEvent(QLModule::CLEAR_VIEWS_FROM_PARENT_LAUNCHER, Names::CLEAR_VIEWS_FROM_PARENT_LAUNCHER);
    listenToLobby(QLModule::CANCEL_ASSET_LOADING, [this] { onCancelAssetLoading(); });
    QLLobbyMediator::onRegister();
}

void QLModuleMediator::clearMediatorData() {
    // Each removal names one event, so the listeners that QLLobbyMediator has on the same lobby
    // stay.
    lobby().removeEventListener(QLModule::CLEAR_VIEWS_FROM_PARENT_LAUNCHER, this);
    lobby().removeEventListener(QLModule::CANCEL_ASSET_LOADING, this);
}

void QLModuleMediator::onClearCurMediatorData() {
    // The request to hide the keyboard is sent before the base class does its clearing.
    sendNotification(Names::KEYBOARD_HIDE);
    QLLobbyMediator::onClearCurMediatorData();
}

void QLModuleMediator::onCancelAssetLoading() {
    sendNotification(Names::CANCEL_ASSET_LOADING);
}

Mediator::Interests QLModuleMediator::listNotificationInterests() const {
    return appended(QLLobbyMediator::listNotificationInterests(), {Names::MODULE_PIPES_CONNECTED_TO_LAUNCHER});
}

void QLModuleMediator::handleNotification(const Notification& note) {
    // QLModuleJunctionMediator sends this when it is registered, so this mediator must be
    // registered earlier to hear it.
    if (note.name == Names::MODULE_PIPES_CONNECTED_TO_LAUNCHER) return handleModuleConnectedToLauncher();
    QLLobbyMediator::handleNotification(note);
}

void QLModuleMediator::handlePopupOkClick(std::string_view message) {
    if (message == PopupConsts::JSON_WEB_TOKEN_LOAD_ERROR) return handleJSONWedTokenLoadError();
    QLLobbyMediator::handlePopupOkClick(message);
}

void QLModuleMediator::handleJSONWedTokenLoadError() {
    sendNotification(Names::EXIT_MODULE);
}

void QLModuleMediator::handlePopupCancelClick(std::string_view message) {
    // Declining a failed file ends the module, since it cannot go on without it.
    if (isFailedFileMessage(message)) return sendNotification(Names::EXIT_MODULE);
    QLLobbyMediator::handlePopupCancelClick(message);
}

} // namespace zd
