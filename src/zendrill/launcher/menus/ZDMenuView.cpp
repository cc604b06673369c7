/*
 * Routes the menu buttons' clicks through one listener: createMenuButton records the event of each
 * button, and onButtonClick looks up the click's target and sends what it finds. The derived menu
 * adds its parts between the background and the enabling.
 */
#include "zendrill/launcher/menus/ZDMenuView.h"

#include "common/tools/QLLogger.h"
#include "common/ui/buttons/ButtonComponent.h"

namespace zd {

void ZDMenuView::setupMe() {
    createBackground("assets.zdlauncher.Background");
    buildMenu();
    enable();
}

void ZDMenuView::createMenuButton(std::string_view title, const Art& art, double x, double y, std::string_view event) {
    // The map neither owns the button nor copies the event name, so the name must outlive the
    // menu, as a constant does.
    _eventOfButton[createButton(title, art, x, y).get()] = event;
}

void ZDMenuView::enable() {
    QLView::enable();
    addEventListener(ButtonComponent::CLICK, this, &ZDMenuView::onButtonClick);
}

void ZDMenuView::disable() {
    QLView::disable();
    removeEventListener(ButtonComponent::CLICK, this, &ZDMenuView::onButtonClick);
}

void ZDMenuView::onButtonClick(Event& click) {
    const auto* target = click.targetAs<DisplayObject>();
    const auto found = _eventOfButton.find(target);
    if (found == _eventOfButton.end()) return QLLogger::switchNotFound(target->className());
    sendEvent(found->second);
}

} // namespace zd
