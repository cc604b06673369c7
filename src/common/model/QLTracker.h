#pragma once

#include "common/tools/QLTrackEvent.h"

namespace zd {

/// The one door to the host's analytics tracker.
struct QLTracker {
    static bool isSupported();
    static void init(const std::string& propertyId);
    /// Always writes a debug line, whether or not there is a tracker.
    static void trackEvent(const QLTrackEvent& event);
};

} // namespace zd
