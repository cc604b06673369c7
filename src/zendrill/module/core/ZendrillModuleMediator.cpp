/*
 * Carries messages both ways between the game's root and its core. Two events of the root are
 * relayed as notifications when the mediator is registered, and the notifications it listens for
 * come back as calls on the root that build, update or clear a screen. When a view becomes
 * current, its name decides which mediators are put in place for it. A click on a popup's OK
 * either ends the module, does nothing here or is left to the base class.
 */
#include "zendrill/module/core/ZendrillModuleMediator.h"

#include "common/tools/PopupConsts.h"
#include "common/tools/QLLogger.h"
#include "zendrill/model/ZendrillModuleNotifications.h"
#include "zendrill/module/core/ZendrillModule.h"
#include "zendrill/module/screens/ZDEndView.h"
#include "zendrill/module/screens/ZDEndViewMediator.h"
#include "zendrill/module/screens/ZDStartViewMediator.h"
#include "zendrill/module/screens/Zendrill.h"
#include "zendrill/module/screens/ZendrillMediator.h"

namespace zd {

using Notes = ZendrillModuleNotifications;

ZendrillModuleMediator::ZendrillModuleMediator(ZendrillModule& root) : QLModuleMediator(NAME, root), _root(root) {}

void ZendrillModuleMediator::onRegister() {
    relayLobbyEvent(ZendrillModule::LOAD_GAME_ID_AND_LETTERS, Notes::LOAD_GAME_ID_AND_LETTERS);
    relayLobbyEvent(ZendrillModule::CLEAR_START_VIEW_MEDIATOR, Notes::CLEAR_START_VIEW_MEDIATOR);
    QLModuleMediator::onRegister();
}

Mediator::Interests ZendrillModuleMediator::listNotificationInterests() const {
    // The base class's interests are kept in front of these five, which is why handleNotification
    // hands on any name it does not know.
    return appended(QLModuleMediator::listNotificationInterests(),
                    {Notes::STARTUP_DATA_RECEIVED, Notes::GAME_ID_AND_LETTERS_ARE_READY, Notes::UPDATE_LOADING_MESSAGE,
                     Notes::CLEAR_START_VIEW, Notes::LOAD_END_VIEW});
}

void ZendrillModuleMediator::handleNotification(const Notification& note) {
    if (note.name == Notes::STARTUP_DATA_RECEIVED)
        _root.startupDataProcessComplete();
    else if (note.name == Notes::GAME_ID_AND_LETTERS_ARE_READY)
        _root.createZendrillView();
    else if (note.name == Notes::UPDATE_LOADING_MESSAGE)
        _root.updateLoadingText(note.body.text());
    else if (note.name == Notes::CLEAR_START_VIEW)
        _root.clearStartView();
    else if (note.name == Notes::LOAD_END_VIEW)
        _root.createEndView();
    else
        QLModuleMediator::handleNotification(note);
}

void ZendrillModuleMediator::onRegisterCurViewMediator() {
    // The current view is dereferenced without a test, so the root must have set it before this
    // runs.
    QLView& view = *_root.curView();
    const std::string_view viewName = view.viewName();
    QLLogger::info("registering : " + std::string(viewName));
    if (viewName == Zendrill::VIEW_NAME) {
        // The start view's mediator is made only now, together with the game's, so the start view
        // must still exist when the game view becomes current.
        replaceMediator(make<ZDStartViewMediator>(*_root.startView()));
        replaceMediator(make<ZendrillMediator>(static_cast<Zendrill&>(view)));
    } else if (viewName == ZDEndView::VIEW_NAME) {
        // The static cast rests on the name compared above: no other class of view may use this
        // VIEW_NAME.
        replaceMediator(make<ZDEndViewMediator>(static_cast<ZDEndView&>(view)));
    } else {
        QLLogger::switchNotFound(viewName);
    }
}

void ZendrillModuleMediator::handlePopupOkClick(std::string_view message) {
    // A kept call whose popup this was has been given up by then. A page cannot sign its player in, so none of its
    // popups waits for that: OK leads on, to the end screen where there is one and otherwise to the next game.
    if (!_root.isAModuleWithALauncher()) {
        if (!_root.showsEndView()) sendNotification(QLNotifications::EXIT_MODULE);
        return;
    }
    // Reached only with a launcher. These three messages end the module; any other popup gets the
    // base class's handling.
    if (message == PopupConsts::ZD_GAME_PROXY_LOAD_ERROR || message == PopupConsts::ZD_ACTIVATE_PROXY_LOAD_ERROR ||
        message == PopupConsts::ZD_SAVE_SCORE_PROXY_ERROR)
        sendNotification(QLNotifications::EXIT_MODULE);
    else
        QLModuleMediator::handlePopupOkClick(message);
}

void ZendrillModuleMediator::clearMediatorData() {
    // Takes off the root the same two events that onRegister relays, so an event added there needs
    // a line here too.
    _root.removeEventListener(ZendrillModule::LOAD_GAME_ID_AND_LETTERS, this);
    _root.removeEventListener(ZendrillModule::CLEAR_START_VIEW_MEDIATOR, this);
    QLModuleMediator::clearMediatorData();
}

} // namespace zd
