/*
 * Limits, completes and passes on error notices. `sendReport` first asks the Batch that all
 * senders share for admission, then adds the latest notification names to the report's own
 * parameters, refreshes the session and hands everything to the notifier. The notifier is built
 * once, in the constructor, together with its environment block.
 */
#include "common/api/services/ErrorReportSenderProxy.h"

#include "common/api/QLRequestConsts.h"
#include "common/model/AirbrakeVO.h"
#include "common/model/FlashVarsVO.h"
#include "common/model/NotificationStackTraceVO.h"
#include "common/model/UserVO.h"
#include "common/tools/NumberDigitFormatter.h"
#include "common/tools/QLJson.h"
#include "platform/host/Application.h"

namespace zd {
namespace {

/// The notices sent lately by the senders of all cores.
struct Batch : Singleton<Batch> {
    // Starts over only after a blockout or when a sender is constructed. Quiet spells before the
    // limit is reached do not lower it.
    int numErrorsReported = 0;
    Moment lastError;

    /// Counts one more notice, unless that is one too many.
    bool admit() {
        if (numErrorsReported >= ErrorReportSenderProxy::MAX_ERRORS) {
            // After ten notices the eleventh is refused until more than six hours have passed
            // since the tenth. Refused notices leave `lastError` alone, so a steady stream of
            // errors does not prolong the blockout.
            if (lastError.elapsed() <= ErrorReportSenderProxy::TOTAL_MILLISECONDS_OF_BLOCKOUT) return false;
            numErrorsReported = 0;
        }
        ++numErrorsReported;
        lastError = Moment::now();
        return true;
    }
};

Json environmentBlock() {
    const DeviceFacts& device = Application::getInstance().device;
    Json block = FlashVarsVO::getInstance().getEnvironment();
    block["Current Server"] = QLRequestConsts::QL_CURRENT_SERVER();
    block["Orb Server"] = QLRequestConsts::ORB_CURRENT_SERVER();
    block["Current Asset Bucket"] = QLRequestConsts::QL_CURRENT_ASSET_BUCKET();
    block["Capabilities"] = {{"os", device.os},
                             {"version", device.runtimeVersion},
                             {"manufacturer", device.manufacturer},
                             {"screenResolutionX", device.screenWidth},
                             {"screenResolutionY", device.screenHeight}};
    return block;
}

} // namespace

ErrorReportSenderProxy::ErrorReportSenderProxy(std::string_view facadeKey) : APIProxy(NAME, facadeKey) {
    // The count is shared, so a new sender gives those of all cores a full allowance again.
    // `lastError` needs no reset, being read only once the count is at its limit.
    Batch::getInstance().numErrorsReported = 0;
    const AirbrakeVO& project = AirbrakeVO::getInstance();
    _airbrake = make<QLAirbrake>(project.projectId, project.apiKey, project.version(), project.environment(),
                                 UserVO::getInstance().getSession(), environmentBlock());
}

void ErrorReportSenderProxy::sendReport(const ErrorReport& report) {
    if (!Batch::getInstance().admit()) return QLLogger::debug("You have already sent too many errors");

    // Parameters that are not a JSON object are replaced by an empty one, since the names below
    // are added by key.
    Json params = report.extraParams.json().is_object() ? report.extraParams.json() : Json::object();
    const std::vector<std::string> trail = NotificationStackTraceVO::getInstance().getLatest();
    // Counts down to 0 along the trail: of three names the first gets 2, the second 1 and the last
    // 0.
    auto age = static_cast<int>(trail.size());
    for (const std::string& name : trail)
        params["_notification(" + NumberDigitFormatter::formatNumberToHundreds(--age) + ")"] = name;
    // One copy of the app serves student after student, so the user is read again for every notice. The notifier
    // masks the secrets in the whole notice.
    _airbrake->setSession(UserVO::getInstance().getSession());
    _airbrake->sendError(report.error, params);
}

} // namespace zd
