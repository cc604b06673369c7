/*
 * Forwards set-up and events to the host's analytics where these are supported, and otherwise
 * leaves the host alone.
 */
#include "common/model/QLTracker.h"

#include "common/tools/QLLogger.h"
#include "common/tools/Secrets.h"
#include "platform/host/Analytics.h"

#include <fmt/core.h>

namespace zd {

bool QLTracker::isSupported() {
    return Analytics::isSupported();
}

void QLTracker::init(const std::string& propertyId) {
    if (isSupported()) Analytics::getInstance().createTracker(propertyId);
}

void QLTracker::trackEvent(const QLTrackEvent& event) {
    QLLogger::debug(fmt::format("Tracking, supported: {} {}", isSupported(), event.toString()));
    // The tracker gets the event as text with its secrets masked.
    if (isSupported()) Analytics::getInstance().trackEvent(Secrets::mask(event.toString()));
}

} // namespace zd
