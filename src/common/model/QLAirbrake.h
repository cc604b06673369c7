#pragma once

#include "common/tools/LogValues.h"
#include "common/tools/QLError.h"
#include "platform/core/Object.h"

#include <vector>

namespace zd {

class HttpTransfer;

/// Posts errors to the error-tracking service, each with the values that the notifier was made with and with every
/// secret masked. A notice that does not arrive is lost without a word.
class QLAirbrake : public Object {
public:
    /// The service answers a notice with its id, which is all that is read of the answer.
    static constexpr size_t MAX_ANSWER_BYTES = 16 << 10;

    QLAirbrake(std::string projectId, std::string apiKey, std::string version = "0",
               std::string environment = "development", LogValues session = {}, LogValues environmentParams = {});

    /// Posts nothing without a project id and a key.
    void sendError(const QLError& error, const LogValues& params = {});
    /// The user whom the notices from now on name.
    void setSession(LogValues session) { _session = std::move(session); }

private:
    Json notice(const QLError& error, const LogValues& params) const;

    std::string _projectId;
    std::string _apiKey;
    std::string _version;
    std::string _environment;
    LogValues _session;
    LogValues _environmentParams;
    std::vector<std::shared_ptr<HttpTransfer>> _transfers;
};

} // namespace zd
