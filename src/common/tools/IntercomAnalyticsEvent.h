#pragma once

#include "common/tools/LogValues.h"

#include <string>

namespace zd {

/// A named customer-messaging event with parameters, for the learning platform's server.
class IntercomAnalyticsEvent {
public:
    explicit IntercomAnalyticsEvent(std::string_view eventName, LogValues additionalParams = {})
        : _eventName(eventName), _additionalParams(std::move(additionalParams)) {}

    const std::string& eventName() const { return _eventName; }
    /// Null when there are none.
    const Json& additionalParams() const { return _additionalParams.json(); }

    std::string toString() const;

private:
    std::string _eventName;
    LogValues _additionalParams;
};

} // namespace zd
