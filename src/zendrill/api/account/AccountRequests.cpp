#include "zendrill/api/account/AccountRequests.h"

#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"

namespace zd {
namespace {

/// The server knows two kinds of app, and takes a computer's for the Android one.
Json osTypeOf(const std::string& os) {
    if (os == "iOS") return "iOS";
    if (os == "MacOS" || os == "Windows" || os == "Linux") return "Android";
    QLLogger::switchNotFound(os);
    return nullptr;
}

} // namespace

ZDMinAppVersionRequest::ZDMinAppVersionRequest(const std::string& os, const std::string& version)
    : ZDPostRequest(ZDRequestConsts::ZD_MIN_APP_VERSION(), {{"osType", osTypeOf(os)}, {"version", version}}) {}

} // namespace zd
