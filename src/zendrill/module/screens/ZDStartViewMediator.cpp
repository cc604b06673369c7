/*
 * Connects the start popup to the rest of the module through notifications. onRegister attaches
 * the listeners before it builds the view, SHOW_START_VIEW makes the view visible, and Start asks
 * for the game to begin and then clears this mediator.
 */
#include "zendrill/module/screens/ZDStartViewMediator.h"

#include "common/tools/QLNotifications.h"
#include "zendrill/model/ZendrillModuleNotifications.h"
#include "zendrill/module/screens/ZDStartView.h"

namespace zd {

using Notes = ZendrillModuleNotifications;

ZDStartViewMediator::ZDStartViewMediator(ZDStartView& view) : QLMediator(NAME, view, true, true), _startView(view) {}

void ZDStartViewMediator::onRegister() {
    QLMediator::onRegister();
    _startView.setFlashVarsVO(FlashVarsVO::getInstance());
    _startView.addEventListener(ZDStartView::START_BUTTON_CLICKED, this, &ZDStartViewMediator::onStartButtonClicked);
    _startView.addEventListener(ZDStartView::BACK_BUTTON_CLICKED, this,
                                [this] { sendNotification(QLNotifications::EXIT_MODULE); });
    _startView.setupMe();
    _startView.setupPopup();
}

Mediator::Interests ZDStartViewMediator::listNotificationInterests() const {
    // The base class's interests are kept in the list, because handleNotification passes on to it
    // whatever it does not handle itself.
    return appended(QLMediator::listNotificationInterests(),
                    {Notes::SHOW_START_VIEW, Notes::CLEAR_START_VIEW_MEDIATOR});
}

void ZDStartViewMediator::handleNotification(const Notification& note) {
    if (note.name == Notes::SHOW_START_VIEW)
        _startView.setVisible(true);
    else if (note.name == Notes::CLEAR_START_VIEW_MEDIATOR)
        clearMediatorData();
    else
        QLMediator::handleNotification(note);
}

// The request to start goes out first, and clearing this mediator's data is the last thing done.
void ZDStartViewMediator::onStartButtonClicked() {
    sendNotification(Notes::ACTIVATE_AND_START_GAME);
    clearMediatorData();
}

} // namespace zd
