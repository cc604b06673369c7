#include "common/shell/QLMediator.h"

#include "common/tools/AccomplishmentEvent.h"
#include "common/tools/CustomEvent.h"
#include "common/tools/PopupConsts.h"
#include "platform/mvc/Facade.h"

namespace zd {

using Names = QLNotifications;

QLMediator::QLMediator(std::string_view name, QLView& view, bool ignoreKeyboardNotifications, bool isPersistentMediator)
    : Trailed(name),
      _view(share(&view)),
      _ignoreKeyboardNotifications(ignoreKeyboardNotifications),
      _isPersistentMediator(isPersistentMediator) {}

void QLMediator::onRegister() {
    _view->addEventListener(AccomplishmentEvent::ACCOMPLISHMENT_ACHIEVED, this, [this](AccomplishmentEvent& event) {
        sendNotification(Names::SEND_ACCOMPLISHMENT_DATA, event);
    });
    _view->addEventListener(QLView::SHOW_KEYBOARD, this,
                            [this](CustomEvent& event) { sendNotification(Names::KEYBOARD_SHOW, event.eventBody()); });
    _view->addEventListener(QLView::HIDE_KEYBOARD, this, [this] { sendNotification(Names::KEYBOARD_HIDE); });
    QLView::precacheSoundEffects();
}

Mediator::Interests QLMediator::listNotificationInterests() const {
    Interests interests =
        appended(PopupClickMediator::listNotificationInterests(),
                 {Names::CLEAR_CUR_MEDIATOR_DATA, Names::DEACTIVATE_APP, Names::REACTIVATE_APP,
                  Names::SET_TO_OFFLINE_MODE, Names::SET_TO_ONLINE_MODE, Names::POPUP_OK_CLICK_LAST_AWARD,
                  Names::SHOW_AWARD_SUCCESS_POPUP, Names::RECEIVED_USER_DATA});
    if (_isPersistentMediator) interests.push_back(Names::CLEAR_PERSISTENT_MEDIATORS);
    if (_ignoreKeyboardNotifications) return interests;
    return appended(interests, {Names::KEYBOARD_OPENED, Names::KEYBOARD_CLOSED, Names::KEYBOARD_CLOSING,
                                Names::KEYBOARD_RECENTER_TEXT_CONTENT, Names::KEYBOARD_RETURN_PRESSED,
                                Names::KEYBOARD_APPEND_CHARACTER, Names::KEYBOARD_DELETE_LAST_CHARACTER});
}

void QLMediator::handleNotification(const Notification& note) {
    if (note.name == (_isPersistentMediator ? Names::CLEAR_PERSISTENT_MEDIATORS : Names::CLEAR_CUR_MEDIATOR_DATA))
        clearMediatorData();
    else if (note.name == Names::DEACTIVATE_APP)
        _view->deactivate();
    else if (note.name == Names::REACTIVATE_APP)
        _view->reactivate();
    else if (note.name == Names::SET_TO_OFFLINE_MODE)
        setToOfflineMode();
    else if (note.name == Names::SET_TO_ONLINE_MODE)
        setToOnlineMode();
    else if (note.name == Names::POPUP_OK_CLICK_LAST_AWARD)
        handlePopupOkClickLastAward();
    else if (note.name == Names::RECEIVED_USER_DATA)
        handleReceivedUserData(note.body);
    else if (!handleKeyboardNotification(note))
        PopupClickMediator::handleNotification(note);
}

bool QLMediator::handleKeyboardNotification(const Notification& note) {
    if (note.name == Names::KEYBOARD_OPENED) {
        _view->lockInputFocus();
        _view->enableSliding();
    } else if (note.name == Names::KEYBOARD_CLOSED) {
        _view->unlockInputFocus();
        _view->onKeyboardClosed();
    } else if (note.name == Names::KEYBOARD_CLOSING) {
        _view->closingKeyboard();
    } else if (note.name == Names::KEYBOARD_RECENTER_TEXT_CONTENT) {
        _view->centreOnText(note.body.as<double>());
    } else if (note.name == Names::KEYBOARD_RETURN_PRESSED) {
        _view->keyboardReturnPressed();
    } else if (note.name == Names::KEYBOARD_APPEND_CHARACTER) {
        _view->appendCharacterToCurInputTextComponent(note.body.text());
    } else if (note.name == Names::KEYBOARD_DELETE_LAST_CHARACTER) {
        _view->deleteLastCharacterFromCurInputTextComponent();
    } else {
        return false;
    }
    return true;
}

void QLMediator::handlePopupOkClick(std::string_view message) {
    if (message == PopupConsts::ASSET_BUILDER_DEFAULT_ERROR)
        sendNotification(Names::EXIT_MODULE);
    else if (message == PopupConsts::ACCOMPLISHMENT_DATA_SEND_ERROR)
        handleAccomplishmentDataSendError();
}

void QLMediator::clearMediatorData() {
    _view->removeEventListeners(this);
    if (!_view->isCleared()) _view->clearViewData();
    // A newer mediator may have taken the name by now.
    if (Facade* core = facade(); core && core->retrieveMediator(name()) == this) core->removeMediator(name());
}

} // namespace zd
