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

void Application::countLeavingHold(int change) {
    const bool losesWork = leavingLosesWork();
    _leavingHolds += change;
    if (losesWork != leavingLosesWork() && _leavingWatcher) _leavingWatcher(leavingLosesWork());
}

void Application::requestClose() {
    if (raise(Event(CLOSE_REQUESTED, false, true))) exit();
}

void Application::pressBack() {
    if (raise(KeyboardEvent(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACK))) exit();
}

LeavingHold::LeavingHold() : _app(&Application::getInstance()) {
    _app->countLeavingHold(1);
}

LeavingHold::~LeavingHold() {
    // The app may have been reset meanwhile, and its successor holds nothing of this.
    if (_app) _app->countLeavingHold(-1);
}

bool Application::raise(Event&& event) {
    runTurn([&] { dispatchEvent(event); });
    return !event.isDefaultPrevented();
}

} // namespace zd
