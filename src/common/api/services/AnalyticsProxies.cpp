/*
 * Wraps analytics events in requests and sends them, logging a failure with the details of its
 * request instead of showing it.
 */
#include "common/api/services/AnalyticsProxies.h"

#include "common/api/requests/FailureReport.h"
#include "common/api/services/ServiceRequests.h"

namespace zd {

void AnalyticsProxy::onRequestError(QLRequestEvent& event) {
    QLLogger::error(QLError(_errorMessage), failureReport(event.qlRequest()));
    endCall();
}

void ExerciseAnalyticsProxy::send(const ExerciseAnalyticsEvent& event) {
    // Qualified, because this class's own `send` hides the inherited one.
    NetProxy::send(make<ExerciseAnalyticsRequest>(event));
}

void IntercomAnalyticsProxy::send(const IntercomAnalyticsEvent& event) {
    NetProxy::send(make<IntercomAnalyticsRequest>(event));
}

void IntercomAnalyticsProxy::onRequestSuccess(QLRequestEvent& event) {
    QLLogger::debug("Intercom Analytics Success!");
    AnalyticsProxy::onRequestSuccess(event);
}

} // namespace zd
