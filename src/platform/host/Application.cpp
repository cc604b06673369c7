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

void Application::leave(std::function<void()> wayOut) {
    if (!askBeforeLeaving(wayOut)) wayOut();
}

bool Application::askBeforeLeaving(std::function<void()> wayOut) {
    if (!leavingLosesWork()) return false;
    Event query(LEAVING_QUERIED, false, true);
    dispatchEvent(query);
    if (!query.isDefaultPrevented()) return false;
    // The listener's question has taken the place of any before it, and so has this way out.
    _wayOut = std::move(wayOut);
    return true;
}

bool Application::confirmLeaving() {
    const auto wayOut = std::exchange(_wayOut, nullptr);
    if (wayOut) wayOut();
    return wayOut != nullptr;
}

void Application::requestClose() {
    runTurn([this] { leave([this] { exit(); }); });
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
