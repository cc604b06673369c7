/*
 * Starts a drag from a press on the container and moves the content one to one with the pointer.
 */
#include "common/ui/lists/VerticalListComponentTablet.h"

#include "platform/display/InputEvents.h"

namespace zd {

void VerticalListComponentTablet::enableMe() {
    VerticalListComponentShell::enableMe();
    if (enabled) _container->addEventListener(PointerEvent::MOUSE_DOWN, this, &VerticalListComponentTablet::onPress);
}

void VerticalListComponentTablet::disableMe() {
    VerticalListComponentShell::disableMe();
    _container->removeEventListeners(this);
}

void VerticalListComponentTablet::scroll(double yMove) {
    // Frames without movement are cached as well, so a finger that rests before release flings
    // nothing.
    cacheVelocity(yMove);
    _container->setY(_container->y() + yMove);
}

} // namespace zd
