#pragma once

#include "platform/core/Singleton.h"

#include <optional>
#include <string>
#include <string_view>

namespace zd {

/// The host's analytics tracker. It writes events to the console and sends nothing anywhere.
class Analytics : public Singleton<Analytics> {
public:
    /// As with the services that it stands for, only phones and tablets have one.
    static bool isSupported();

    void createTracker(std::string propertyId) { _propertyId = std::move(propertyId); }
    /// Does nothing until the tracker has been created.
    void trackEvent(std::string_view description) const;

private:
    friend Singleton;
    Analytics() = default;

    std::optional<std::string> _propertyId;
};

} // namespace zd
