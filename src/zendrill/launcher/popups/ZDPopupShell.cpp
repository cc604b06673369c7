/*
 * Makes the popups' buttons and handles their clicks. An event button has its own listener that
 * sends its PopupEvent, while onButtonClick closes the popup for _closeBtn and ignores other
 * targets.
 */
#include "zendrill/launcher/popups/ZDPopupShell.h"

namespace zd {

void ZDPopupShell::createCloseBtn(double x, double y) {
    _closeBtn = createButton(CLOSE_BTN, CLOSE_BTN_ART, x, y);
}

void ZDPopupShell::createEventButton(std::string_view title, const Art& art, double x, double y,
                                     std::string_view eventName) {
    // The name is captured as a view, so it must outlive the button.
    createButton(title, art, x, y)->addEventListener(ButtonComponent::CLICK, this, [this, eventName] {
        sendPopupEvent(eventName);
    });
}

void ZDPopupShell::onButtonClick(Event& event) {
    if (event.target() == _closeBtn.get()) closePopup();
}

} // namespace zd
