/*
 * Runs a display root from its arrival on the stage, and swaps the view and the popups that it
 * shows. Views and popups live in two separate holders, which createHolders must have made before
 * anything is shown. The show methods for notification popups share one path that replaces the
 * current popup and turns its clicks into lobby events, while the no-connection popup has its own
 * slot. Lobby events carry the root's name, by which a mediator knows its own root's events from
 * those of others.
 */
#include "common/shell/QLLobby.h"

#include "common/model/FlashVarsVO.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/PopupEvent.h"
#include "common/tools/QLLogger.h"
#include "common/ui/popups/NoConnectionPopupView.h"
#include "common/ui/text/FontHolders.h"

namespace zd {
namespace {

constexpr std::string_view NOT_OVERRIDDEN = "has not been overriden";

struct PopupClick {
    std::string_view popupEvent;
    std::string_view lobbyEvent;
    // False keeps the popup open after the click, as for the file details, which the player can
    // look at and then still answer the popup.
    bool closesPopup = true;
};

constexpr PopupClick POPUP_CLICKS[] = {
    {PopupEvent::OK_CLICK, QLLobby::POPUP_OK_CLICK},
    {PopupEvent::YES_CLICK, QLLobby::POPUP_YES_CLICK},
    {PopupEvent::NO_CLICK, QLLobby::POPUP_NO_CLICK},
    {PopupEvent::CANCEL_CLICK, QLLobby::POPUP_CANCEL_CLICK},
    {PopupEvent::RETRY_CLICK, QLLobby::POPUP_RETRY_CLICK},
    {PopupEvent::FILE_DETAILS_CLICK, QLLobby::POPUP_FILE_DETAILS_CLICK, false},
    {PopupEvent::LOGOUT_CLICK, QLLobby::POPUP_LOGOUT_CLICK},
    {PopupEvent::CLOSE_CLICK, QLLobby::POPUP_CLOSE_CLICK},
};

} // namespace

QLLobby::QLLobby(std::string_view lobbyName) : _lobbyName(lobbyName) {
    addEventListener(ADDED_TO_STAGE, this, &QLLobby::onAddedToStage);
}

const std::string& QLLobby::lobbyName() const {
    // An empty name is reported but still returned, so the caller goes on with an empty string.
    if (_lobbyName.empty())
        QLLogger::error(QLError("_lobbyName has not been set! make sure you set it in the constructor"));
    return _lobbyName;
}

void QLLobby::setLobbyName(std::string_view name) {
    // Empty counts as not set: a root constructed with an empty name can be named once later, and
    // a further call only logs a warning.
    if (!_lobbyName.empty()) return QLLogger::warning("lobbyName has already been set!");
    _lobbyName = name;
}

void QLLobby::onAddedToStage() {
    // Start-up runs once, even if the root leaves the stage and is added again.
    removeEventListener(ADDED_TO_STAGE, this, &QLLobby::onAddedToStage);
    loadFonts();
    setupFacade();
}

void QLLobby::loadFonts() {
    // The temporary is dropped at once; only what its constructor does matters.
    DefaultFonts();
}

void QLLobby::setupFacade() {
    QLLogger::warning(NOT_OVERRIDDEN);
}

void QLLobby::setupLobby() {
    QLLogger::warning(NOT_OVERRIDDEN);
}

void QLLobby::populateFlashVarsVO() {
    QLLogger::warning(NOT_OVERRIDDEN);
}

QLFacade* QLLobby::facade() const {
    QLLogger::warning("facade getter() has not been overridden!");
    return nullptr;
}

void QLLobby::createHolders() {
    // Old holders go first, so that a repeated call does not stack a second pair. The popup holder
    // is then added after the view holder, which puts popups above the view.
    clearHolders();
    createCurViewHolder();
    createPopupHolder();
}

void QLLobby::clearHolders() {
    clearSingleHolder(popupHolder);
    clearSingleHolder(curViewHolder);
}

void QLLobby::clearSingleHolder(const std::shared_ptr<Sprite>& holder) {
    if (holder) removeChild(*holder);
}

void QLLobby::createCurView(std::shared_ptr<QLView> view) {
    // The old view and its mediator's data go before _curView changes, because the handlers of
    // that event may still ask for curView().
    clearCurViewAndMediatorData();
    _curView = std::move(view);
    prepare(*_curView);
    curViewHolder->addChild(_curView);
    // Sent last, when curView() already returns the new view and it is in its holder, since the
    // handler picks a mediator for it. The view must not be null, as it is dereferenced above.
    sendLobbyEvent(REGISTER_CUR_VIEW_MEDIATOR);
}

void QLLobby::clearCurViewAndMediatorData() {
    // Goes out while the old view is still in place; after clearCurView, curView() would be null
    // for the handlers.
    sendLobbyEvent(CLEAR_CUR_MEDIATOR_DATA);
    clearCurView();
}

void QLLobby::clearCurView() {
    QLLogger::debug(lobbyName() + " - About to clear cur view " + (_curView ? _curView->className() : "null"));
    // The member is emptied before the removal, so code that runs during it sees no current view,
    // and the local pointer keeps the view alive until it is done. With no view this does nothing.
    if (const auto view = std::exchange(_curView, nullptr)) view->removeFromParent();
}

void QLLobby::showAlertPopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_ALERT, message);
}

void QLLobby::showErrorPopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_ERROR, message);
}

void QLLobby::showRetryErrorPopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_RETRY_ERROR, message);
}

void QLLobby::showSuccessPopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_SUCCESS, message);
}

void QLLobby::showQueryPopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_QUERY, message);
}

void QLLobby::showTipPopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_TIP, message);
}

void QLLobby::showMissingFilePopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_MISSING_FILE, message);
}

void QLLobby::showSavingPopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_SAVING, message);
}

void QLLobby::showInternetDetectionPopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_INTERNET_DETECTION, message);
}

void QLLobby::showNonCloseablePopup(std::string_view message) {
    createNewNotificationPopup(NotificationPopupView::POPUP_TYPE_NON_CLOSEABLE, message);
}

void QLLobby::createNewNotificationPopup(std::string_view type, std::string_view message) {
    // Returns before anything changes, so curPopupMsg and a popup on show stay as they were.
    if (isAModuleWithALauncher())
        return QLLogger::info(lobbyName() + " - Not going to show a popup because my Launcher should handle it.");

    const auto popup = make<NotificationPopupView>(type, message, popupColour(), popupFont());
    popup->setDarkCoverShouldBeZeroAlpha(type == NotificationPopupView::POPUP_TYPE_SAVING);
    // Copied before the old popup is cleared, as the message is only a view and might point at
    // text that goes with that popup.
    _curPopupMsg = message;
    clearNotificationPopup();
    _notificationPopupView = openPopup(popup);
    for (const PopupClick& click : POPUP_CLICKS) {
        popup->addEventListener(click.popupEvent, this, [this, click](Event& event) {
            // A click counts only while its target is still somewhere under this root.
            if (!contains(event.targetAs<DisplayObject>())) return;
            // Closing comes before the event: a handler may open the next popup, as the award
            // popups do, and closing afterwards would remove that one. The handler can still read
            // the text, because curPopupMsg outlives the popup.
            if (click.closesPopup) clearNotificationPopup();
            sendLobbyEvent(click.lobbyEvent);
        });
    }
}

void QLLobby::showNoConnectionPopup(bool requiresLogoutBtn) {
    if (isAModuleWithALauncher())
        return QLLogger::info(lobbyName() + " - Not going to show a popup because my Launcher should handle it.");
    // Only an earlier no-connection popup is replaced; a notification popup stays open.
    clearNoConnectionPopup();
    const std::string_view message = FlashVarsVO::getInstance().wifiOnly()
                                         ? PopupConsts::NETWORK_STATUS_NO_WIFI_CONNECTION_ALERT
                                         : PopupConsts::NETWORK_STATUS_NO_INTERNET_CONNECTION_ALERT;
    _noConnectionPopupView =
        openPopup(make<NoConnectionPopupView>(message, requiresLogoutBtn, popupColour(), popupFont()));
    _noConnectionPopupView->addEventListener(PopupEvent::NO_CONNECTION_POPUP_RETRY_CLICK, this, [this] {
        // Closed before the event, so that a new no-connection popup opened in answer to the retry
        // is not closed here.
        clearNoConnectionPopup();
        sendLobbyEvent(POPUP_RETRY_CLICK);
    });
    // Signing out may first ask whether to lose the player's work, and No leaves this popup where it is.
    _noConnectionPopupView->addEventListener(PopupEvent::NO_CONNECTION_POPUP_LOGOUT_CLICK, this,
                                             [this] { sendLobbyEvent(POPUP_LOGOUT_CLICK); });
}

void QLLobby::clearNoConnectionPopup() {
    closePopup(_noConnectionPopupView);
}

void QLLobby::clearNotificationPopup() {
    closePopup(_notificationPopupView);
}

void QLLobby::prepare(QLView& view) {
    view.setFlashVarsVO(FlashVarsVO::getInstance());
}

void QLLobby::discard(QLView& popup) {
    // Listeners go first, so nothing that the popup raises while it is cleared and removed comes
    // back to this root as a click.
    popup.removeEventListeners(this);
    popup.clearViewData();
    popup.removeFromParent();
}

void QLLobby::clearLobby() {
    // A root that is cleared before it ever reached the stage will then not start up when it gets
    // there.
    removeEventListener(ADDED_TO_STAGE, this, &QLLobby::onAddedToStage);
}

void QLLobby::sendLobbyEvent(std::string_view name) {
    dispatchEvent(CustomEvent(name, lobbyName()));
}

} // namespace zd
