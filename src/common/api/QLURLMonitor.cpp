/*
 * Runs an endless probe with one transfer and one timer, which serves in turn as the time-out of a
 * load and as the wait before the next. Load events and the time-out lead to onSuccess() or
 * onFailure(), which schedule the following step and update the status.
 */
#include "common/api/QLURLMonitor.h"

#include "common/api/requests/APIRequest.h"
#include "common/model/NetworkStatusVO.h"
#include "common/tools/URLTimeStamper.h"

namespace zd {

void QLURLMonitor::install() {
    NetworkStatusVO::getInstance().setMonitorFactory([](const std::string& url) { return make<QLURLMonitor>(url); });
}

QLURLMonitor::QLURLMonitor(std::string url) : _url(std::move(url)) {
    _loader->addEventListener(Event::COMPLETE, this, &QLURLMonitor::onSuccess);
    _loader->addEventListener(Event::IO_ERROR, this, &QLURLMonitor::onFailure);
}

void QLURLMonitor::reactivate() {
    // A timer still running is left alone, so a needless reactivation does not lengthen its wait.
    if (_nextStep && !_timer.running()) schedule(_delay, _nextStep);
}

void QLURLMonitor::startNextRequest() {
    // Only the status counts, so the body need hold no more than a call's.
    _loader->load({.url = _url + URLTimeStamper::getTimeStamp(), .maxAnswerBytes = APIRequest::MAX_ANSWER_BYTES});
    schedule(REQUEST_TIMEOUT_DURATION, &QLURLMonitor::onFailure);
}

void QLURLMonitor::onSuccess() {
    // Scheduling comes first, so that a listener that throws cannot end the probing.
    schedule(NEXT_POLL_TIMER_ONLINE, &QLURLMonitor::startNextRequest);
    const bool first = isStatusUnset();
    updateStatus(STATUS_ONLINE);
    if (first) dispatchEvent(Event::bubbling(INITIAL_SETUP_COMPLETE));
}

void QLURLMonitor::onFailure() {
    // A time-out comes here with the load still open, so it is closed before another can start.
    _loader->close();
    if (!isStatusUnset()) {
        schedule(NEXT_POLL_TIMER_OFFLINE, &QLURLMonitor::startNextRequest);
        return updateStatus(STATUS_OFFLINE);
    }
    // Failures 1 to 3 retry at once and the fourth gives up, so four time-outs of 4 s take 16 s.
    if (++_initialTimeoutsCount < MAX_INITIAL_TIMEOUTS) return startNextRequest();

    _timer.stop();
    _nextStep = nullptr;
    updateStatus(STATUS_OFFLINE);
    dispatchEvent(Event::bubbling(INITIAL_SETUP_TIMEOUT));
}

void QLURLMonitor::updateStatus(std::string_view status) {
    if (std::exchange(_currentStatus, status) != status) dispatchEvent(Event::bubbling(STATUS_CHANGE));
}

void QLURLMonitor::schedule(Milliseconds delay, Step step) {
    _delay = delay;
    _nextStep = step;
    _timer.startOnce(delay, [this, step] { (this->*step)(); });
}

} // namespace zd
