/*
 * Declares the proxies that post analytics in the background. The base class settles how a call
 * ends: success ends it silently, failure logs the message given by the subclass, and both finish
 * with `endCall`, so the proxy can go when its last request is done. Subclasses add a name, a
 * message and a typed `send`.
 */
#pragma once

#include "common/api/services/ServiceProxy.h"
#include "common/tools/ExerciseAnalyticsEvent.h"
#include "common/tools/IntercomAnalyticsEvent.h"

namespace zd {

/// Sends analytics without a waiting popup. A failure is reported, and never shown.
class AnalyticsProxy : public ServiceProxy {
protected:
    AnalyticsProxy(std::string_view name, std::string_view facadeKey, std::string_view errorMessage)
        : ServiceProxy(name, facadeKey), _errorMessage(errorMessage) {}

    // An override has to reach `endCall` as well, or the proxy would outlive its last call.
    void onRequestSuccess(QLRequestEvent&) override { endCall(); }
    void onRequestError(QLRequestEvent& event) override;

private:
    std::string _errorMessage;
};

/// Sends the analytics of exercises.
class ExerciseAnalyticsProxy : public AnalyticsProxy {
public:
    static constexpr std::string_view NAME = "ExerciseAnalyticsProxy";

    explicit ExerciseAnalyticsProxy(std::string_view facadeKey)
        : AnalyticsProxy(NAME, facadeKey, "Error sending Exercise Analytics") {}

    void send(const ExerciseAnalyticsEvent& event);
};

/// Sends named customer-messaging events.
class IntercomAnalyticsProxy : public AnalyticsProxy {
public:
    static constexpr std::string_view NAME = "IntercomAnalyticsProxy";

    explicit IntercomAnalyticsProxy(std::string_view facadeKey)
        : AnalyticsProxy(NAME, facadeKey, "Error sending Intercom Analytics") {}

    void send(const IntercomAnalyticsEvent& event);

protected:
    // Logs the success, then leaves the ending of the call to the base class.
    void onRequestSuccess(QLRequestEvent& event) override;
};

} // namespace zd
