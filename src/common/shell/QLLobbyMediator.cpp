/*
 * Carries traffic both ways between a display root and its core: the root's lobby events become
 * notifications, and notifications make the root show or hide popups. Two tables hold the plain
 * cases, and the code handles the rest by name. onRegister adds the listeners and only then sets
 * the root up. A popup is identified by its text alone, so a click travels with curPopupMsg and
 * comes back to handlePopupOkClick, which compares that text to decide whether to move on to the
 * next award or return to the login menu.
 */
#include "common/shell/QLLobbyMediator.h"

#include "common/model/AccomplishmentVO.h"
#include "common/model/Address.h"
#include "common/model/ErrorVO.h"
#include "common/tools/CustomEvent.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLLogger.h"

namespace zd {
namespace {

using Names = QLNotifications;

/// A click that goes on as a notification with the popup's text.
struct PopupReply {
    std::string_view lobbyEvent;
    std::string_view notification;
};

// Retry, file details and Logout are not here, since they do not pass the popup's text on;
// onRegister wires them one by one.
constexpr PopupReply POPUP_REPLIES[] = {
    {QLLobby::POPUP_OK_CLICK, Names::POPUP_OK_CLICK},       {QLLobby::POPUP_YES_CLICK, Names::POPUP_YES_CLICK},
    {QLLobby::POPUP_NO_CLICK, Names::POPUP_NO_CLICK},       {QLLobby::POPUP_CANCEL_CLICK, Names::POPUP_CANCEL_CLICK},
    {QLLobby::POPUP_CLOSE_CLICK, Names::POPUP_CLOSE_CLICK},
};

struct PopupRequest {
    std::string_view notification;
    void (QLLobby::*show)(std::string_view message);
    /// For a notification that brings no text.
    std::string_view defaultMessage;
};

// Both listNotificationInterests and handleNotification walk this table, so a new row is enough to
// subscribe to a notification and to show its popup. Only the saving popup has a default text; the
// other rows fall back to an empty string.
constexpr PopupRequest POPUP_REQUESTS[] = {
    {Names::SHOW_ALERT_POPUP, &QLLobby::showAlertPopup},
    {Names::SHOW_ERROR_POPUP, &QLLobby::showErrorPopup},
    {Names::SHOW_RETRY_ERROR_POPUP, &QLLobby::showRetryErrorPopup},
    {Names::SHOW_SUCCESS_POPUP, &QLLobby::showSuccessPopup},
    {Names::SHOW_QUERY_POPUP, &QLLobby::showQueryPopup},
    {Names::SHOW_TIP_POPUP, &QLLobby::showTipPopup},
    {Names::SHOW_SAVING_POPUP, &QLLobby::showSavingPopup, PopupConsts::SAVING_SCORES_MSG},
    {Names::SHOW_MISSING_FILE_POPUP, &QLLobby::showMissingFilePopup},
    {Names::SHOW_NON_CLOSEABLE_POPUP, &QLLobby::showNonCloseablePopup},
};

void openFileDetails() {
    // Read at the time of the click from the shared ErrorVO, so a later failure that changes the
    // address changes what opens here.
    const std::string& address = ErrorVO::getInstance().errorRemoteURLToNavigateTo;
    QLLogger::info("errorVO.errorRemoteURLToNavigateTo = " + address);
    openAddress(address);
}

} // namespace

void QLLobbyMediator::onRegister() {
    // The logger can outlive this mediator, so the callback holds it weakly, and an error logged
    // after it has gone is not sent as a report.
    QLLogger::setSendErrorReportCallback(
        [mediator = Weak<QLLobbyMediator>(this)](const QLError& error, const LogValues& extraParams) {
            if (mediator) mediator->sendErrorReport(error, extraParams);
        });

    listenToLobby(QLLobby::CLEAR_CUR_MEDIATOR_DATA, [this] { onClearCurMediatorData(); });
    listenToLobby(QLLobby::REGISTER_CUR_VIEW_MEDIATOR, [this] { onRegisterCurViewMediator(); });
    // The root has usually closed the popup by the time this runs, but its text remains. The text
    // is read at the click, not at registration.
    for (const PopupReply& reply : POPUP_REPLIES)
        listenToLobby(reply.lobbyEvent, [this, reply] { sendNotification(reply.notification, _lobby->curPopupMsg()); });
    relayLobbyEvent(QLLobby::POPUP_RETRY_CLICK, Names::RETRY_REQUEST);
    listenToLobby(QLLobby::POPUP_FILE_DETAILS_CLICK, openFileDetails);
    listenToLobby(QLLobby::POPUP_LOGOUT_CLICK, [this] { onPopupLogoutClick(); });

    _lobby->setupLobby();
}

bool QLLobbyMediator::wasEventForThisLobby(const CustomEvent& event) const {
    // This relies on a launcher and its module having different lobby names. With equal names, the
    // module's bubbling events would run the launcher's handlers too.
    return event.eventBody().text() == _lobby->lobbyName();
}

void QLLobbyMediator::listenToLobby(std::string_view type, std::function<void()> handler) {
    // Registered with this as the owner, which is what lets onRemove take every such listener off
    // the root in one call.
    _lobby->addEventListener(type, this, [this, handler = std::move(handler)](CustomEvent& event) {
        if (wasEventForThisLobby(event)) handler();
    });
}

void QLLobbyMediator::relayLobbyEvent(std::string_view type, std::string_view notification) {
    // The name is copied into a string, so the handler does not depend on how long the caller's
    // text lives.
    listenToLobby(type, [this, name = std::string(notification)] { sendNotification(name); });
}

void QLLobbyMediator::replaceMediator(std::shared_ptr<Mediator> mediator) {
    Facade* core = facade();
    // Without a core nothing is registered, and the mediator passed in is simply let go.
    if (!core) return;
    // The name has to be read here, before the pointer is moved from on the next line.
    core->removeMediator(mediator->name());
    core->registerMediator(std::move(mediator));
}

void QLLobbyMediator::onClearCurMediatorData() {
    sendNotification(Names::CLEAR_CUR_MEDIATOR_DATA);
}

void QLLobbyMediator::onRegisterCurViewMediator() {
    QLLogger::warning("needs to be overridden!");
}

void QLLobbyMediator::onPopupLogoutClick() {
    QLLogger::warning("needs to be overridden");
}

Mediator::Interests QLLobbyMediator::listNotificationInterests() const {
    Interests interests;
    for (const PopupRequest& request : POPUP_REQUESTS) interests.push_back(request.notification);
    interests.push_back(Names::SHOW_NO_CONNECTION_POPUP);
    interests.push_back(Names::SHOW_AWARD_SUCCESS_POPUP);
    interests.push_back(Names::HIDE_SAVING_POPUP);
    return appended(interests, PopupClickMediator::listNotificationInterests());
}

void QLLobbyMediator::handleNotification(const Notification& note) {
    // The table is tried first, and a match returns at once, so the base class never sees these
    // notifications.
    for (const PopupRequest& request : POPUP_REQUESTS)
        if (note.name == request.notification)
            return std::invoke(request.show, *_lobby, note.body.valueOr(std::string(request.defaultMessage)));

    // A notification without a body counts as true and gives the popup its Logout button; a body
    // of false leaves the button out.
    if (note.name == Names::SHOW_NO_CONNECTION_POPUP)
        _lobby->showNoConnectionPopup(note.body.valueOr(true));
    else if (note.name == Names::SHOW_AWARD_SUCCESS_POPUP)
        showCurAwardPopup();
    else if (note.name == Names::HIDE_SAVING_POPUP)
        _lobby->hidePopup();
    else
        PopupClickMediator::handleNotification(note);
}

void QLLobbyMediator::handlePopupOkClick(std::string_view message) {
    // A module with a launcher showed no popup of its own, so it neither moves the awards on nor
    // resets the login.
    if (_lobby->isAModuleWithALauncher()) return;
    // The award text is optional, and an absent one equals no message, so OK on another popup
    // leaves the awards alone.
    if (AccomplishmentVO::getInstance().getCurAwardPopupMsg() == message) showNextAward();
    if (message == PopupConsts::UNAUTHORIZED_REQUEST_ERROR) resetDataAndReturnToLoginMenu();
}

void QLLobbyMediator::showCurAwardPopup() {
    // With no current award the popup still opens, with an empty text.
    _lobby->showSuccessPopup(AccomplishmentVO::getInstance().getCurAwardPopupMsg().value_or(""));
}

void QLLobbyMediator::showNextAward() {
    AccomplishmentVO& awards = AccomplishmentVO::getInstance();
    // The award just confirmed goes before the check for more. With two awards, the first OK drops
    // one and shows the other; the second OK leaves none, so the store is cleared and
    // POPUP_OK_CLICK_LAST_AWARD goes out.
    awards.spliceUsedAward();
    if (awards.hasAwardsRemaining()) return showCurAwardPopup();
    awards.clearVO();
    sendNotification(Names::POPUP_OK_CLICK_LAST_AWARD);
}

void QLLobbyMediator::resetDataAndReturnToLoginMenu() {
    QLLogger::error(QLError("resetDataAndReturnToLoginMenu was not implemented by child class"),
                    {{"lobbyMediatorName", name()}});
}

bool QLLobbyMediator::isFailedFileMessage(std::string_view message) {
    // The texts are those of the failure that ErrorVO holds now, so a popup about an earlier file
    // with a different text no longer matches.
    const ErrorVO& failure = ErrorVO::getInstance();
    return message == failure.missingFilePopupMsg() || message == failure.blockedFilePopupMsg();
}

void QLLobbyMediator::sendErrorReport(const QLError& error, const LogValues& extraParams) {
    if (!_lobby->isAModuleWithALauncher()) sendNotification(Names::SEND_ERROR_REPORT, ErrorReport{error, extraParams});
}

} // namespace zd
