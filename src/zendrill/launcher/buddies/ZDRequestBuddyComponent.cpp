/*
 * Builds a request row with two buttons, and turns a click on either into an event with the
 * player's id.
 */
#include "zendrill/launcher/buddies/ZDRequestBuddyComponent.h"

namespace zd {

void ZDRequestBuddyComponent::setupRequestBuddyComponent(const SpriteRipperPtr& ripper, const BuddyRecord& record) {
    setupBuddyComponent(ripper, record);
    _acceptBtn = createRowButton(ACCEPT_BTN, 450);
    _declineBtn = createRowButton(DECLINE_BTN);
}

void ZDRequestBuddyComponent::onButtonClick(Event& event) {
    if (event.target() == _acceptBtn.get())
        sendCustomEvent(EVENT_ACCEPT_BUDDY, id());
    else if (event.target() == _declineBtn.get())
        sendCustomEvent(EVENT_DECLINE_BUDDY, id());
    else
        ZDBuddyComponent::onButtonClick(event);
    // Comes last, so the event goes out while the row still has its data.
    clearComponentData();
}

} // namespace zd
