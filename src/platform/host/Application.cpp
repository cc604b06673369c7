#include "platform/host/Application.h"

#include "platform/core/Console.h"
#include "platform/display/InputEvents.h"

namespace zd {

void Application::openAddress(const std::string& address) const {
    if (_opener) _opener(address);
}

void Application::exit() {
    if (!std::exchange(_exited, true)) raise(Event(EXITING));
}

void Application::setLeavingLosesWork(bool losesWork) {
    if (losesWork != std::exchange(_leavingLosesWork, losesWork) && _leavingWatcher) _leavingWatcher(losesWork);
}

void Application::requestClose() {
    if (raise(Event(CLOSE_REQUESTED, false, true))) exit();
}

void Application::pressBack() {
    if (raise(KeyboardEvent(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACK))) exit();
}

bool Application::raise(Event&& event) {
    runTurn([&] { dispatchEvent(event); });
    return !event.isDefaultPrevented();
}

} // namespace zd
