#pragma once

#include "common/api/proxies/APIProxy.h"
#include "common/model/QLAirbrake.h"

namespace zd {

/// Turns logged errors into notices for the error-tracking service, a limited number of them. It ignores pauses and
/// stays for as long as its core.
class ErrorReportSenderProxy : public APIProxy {
public:
    static constexpr std::string_view NAME = "ErrorReportSenderProxy";
    static constexpr int MAX_ERRORS = 10;
    static constexpr std::chrono::hours HOURS_OF_ERROR_BLOCKOUT{6};
    static constexpr std::chrono::milliseconds TOTAL_MILLISECONDS_OF_BLOCKOUT = HOURS_OF_ERROR_BLOCKOUT;

    /// Every notice carries the environment of this moment, and the user of the moment it is sent.
    explicit ErrorReportSenderProxy(std::string_view facadeKey);

    void sendReport(const ErrorReport& report);

    void start() override {}
    void pause() override {}
    void resume() override {}
    void retry() override {}
    void dispose() override {}
    void onRemove() override { APIProxy::dispose(); }

private:
    std::shared_ptr<QLAirbrake> _airbrake;
};

} // namespace zd
