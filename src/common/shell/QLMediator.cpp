/*
 * Links one view to the notification core in both directions. Events that the view raises go out
 * as notifications, and notifications that concern a view come back as calls on it. A failure of
 * the view's asset builder becomes a popup, whose text is recognised again when the player clicks
 * OK and then leads to EXIT_MODULE. Registration attaches the listeners, with this mediator as
 * their owner, and that ownership lets one call detach them all. Clearing detaches them, clears
 * the view and then gives up the mediator's name.
 */
#include "common/shell/QLMediator.h"

#include "common/tools/AccomplishmentEvent.h"
#include "common/tools/CustomEvent.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLLogger.h"
#include "common/ui/base/AssetBuilder.h"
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

    if (!_usesAssetBuilder) return;
    // A builder that downloads nothing fails within its set-up, so the listening comes first.
    if (_view->assetBuilder) listenToAssetBuilder(*_view->assetBuilder);
    _view->setupAssetBuilder();
}

void QLMediator::listenToAssetBuilder(AssetBuilder& builder) {
    builder.addEventListener(AssetBuilder::LOAD_SWF_ERROR, this, [this](CustomEvent& event) {
        // The click on the popup comes back with nothing but its text, and this text ends in a
        // file's short URL, so no constant can match it. It is kept here for handlePopupOkClick()
        // to compare with.
        _assetBuilderMissingSwfErrorMsg = std::string(PopupConsts::ASSET_BUILDER_MISSING_SWF_ERROR) +
                                          event.eventBody().as<AssetBuilder::LoadError>().missingFileShortURL;
        sendNotification(Names::SHOW_ERROR_POPUP, *_assetBuilderMissingSwfErrorMsg);
    });
    // This failure gets two listeners: this one logs it, and the loop below also shows the popup
    // for it.
    builder.addEventListener(AssetBuilder::STORE_CLASS_DEFS_ERROR_SUPER_NOT_CALLED, this, [] {
        QLLogger::error(QLError("AssetBuilder store class defs super is not being called."));
    });
    for (const auto failure :
         {AssetBuilder::STORE_CLASS_DEFS_ERROR_DEFS_KEY_IS_NULL, AssetBuilder::STORE_CLASS_DEFS_ERROR_SUPER_NOT_CALLED,
          AssetBuilder::GET_REF_NOT_VALID_ERROR, AssetBuilder::GET_REF_NOT_FOUND_ERROR})
        builder.addEventListener(failure, this, [this] {
            sendNotification(Names::SHOW_ERROR_POPUP, PopupConsts::ASSET_BUILDER_DEFAULT_ERROR);
        });
}

void QLMediator::stopListeningToView() {
    _view->removeEventListeners(this);
    if (_view->assetBuilder) _view->assetBuilder->removeEventListeners(this);
}

Mediator::Interests QLMediator::listNotificationInterests() const {
    Interests interests =
        appended(PopupClickMediator::listNotificationInterests(),
                 {Names::CLEAR_CUR_MEDIATOR_DATA, Names::DEACTIVATE_APP, Names::REACTIVATE_APP,
                  Names::SET_TO_OFFLINE_MODE, Names::SET_TO_ONLINE_MODE, Names::POPUP_OK_CLICK_LAST_AWARD,
                  Names::SHOW_AWARD_SUCCESS_POPUP, Names::RECEIVED_USER_DATA});
    if (_isPersistentMediator) interests.push_back(Names::CLEAR_PERSISTENT_MEDIATORS);
    // Leaving out these interests is all that ignoring the keyboard takes, as
    // handleKeyboardNotification() does not look at the flag.
    if (_ignoreKeyboardNotifications) return interests;
    return appended(interests, {Names::KEYBOARD_OPENED, Names::KEYBOARD_CLOSED, Names::KEYBOARD_CLOSING,
                                Names::KEYBOARD_RECENTER_TEXT_CONTENT, Names::KEYBOARD_RETURN_PRESSED,
                                Names::KEYBOARD_APPEND_CHARACTER, Names::KEYBOARD_DELETE_LAST_CHARACTER});
}

void QLMediator::handleNotification(const Notification& note) {
    // The flag chooses which one of the two names clears. A persistent mediator still receives
    // CLEAR_CUR_MEDIATOR_DATA, but it matches nothing here or in handleKeyboardNotification() and
    // passes to PopupClickMediator, so the view stays.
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
        // The lock lasts until KEYBOARD_CLOSED; KEYBOARD_CLOSING leaves it in place.
        _view->lockInputFocus();
        _view->enableSliding();
    } else if (note.name == Names::KEYBOARD_CLOSED) {
        _view->unlockInputFocus();
        _view->onKeyboardClosed();
    } else if (note.name == Names::KEYBOARD_CLOSING) {
        _view->closingKeyboard();
    } else if (note.name == Names::KEYBOARD_RECENTER_TEXT_CONTENT) {
        // The sender must put a double in the body, as it is read without a check here.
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
    // While no file has failed the stored text is unset, and an unset optional equals no message,
    // not even an empty one.
    if (message == _assetBuilderMissingSwfErrorMsg || message == PopupConsts::ASSET_BUILDER_DEFAULT_ERROR)
        sendNotification(Names::EXIT_MODULE);
    else if (message == PopupConsts::ACCOMPLISHMENT_DATA_SEND_ERROR)
        handleAccomplishmentDataSendError();
}

void QLMediator::clearMediatorData() {
    // Listening ends first, so that events raised while the view is being cleared no longer go out
    // as notifications.
    stopListeningToView();
    if (!_view->isCleared()) _view->clearViewData();
    // A newer mediator may have taken the name by now.
    if (Facade* core = facade(); core && core->retrieveMediator(name()) == this) core->removeMediator(name());
}

} // namespace zd
