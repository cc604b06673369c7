/*
 * Picks between the browser's and the tablet's variant and prepares held calls for being sent
 * again. A tablet resend fetches a token first, writes it into the stopped requests and then
 * leaves the sending to ZDCallProxy; a browser one goes there directly.
 */
#include "zendrill/api/game/ZDGameCallProxy.h"

#include "common/model/NetworkStatusVO.h"
#include "zendrill/api/ZDOAuthTokenMonitor.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillModuleNotifications.h"

namespace zd {

ZDGameCallProxy::ZDGameCallProxy(std::string_view name, const FailureTexts& texts)
    : ZDCallProxy(name, ZendrillModuleNotifications::FACADE_KEY, texts) {
    holdUntilAnswered();
}

void ZDGameCallProxy::resendStopped() {
    if (isInBrowser() || !qlLoader().hasStoppedRequests()) return ZDCallProxy::resendStopped();
    // A renewal that waits for the connection is itself taken up again, and resends once it has its token.
    if (std::exchange(_isRenewingToken, true)) return;
    fetchOAuthToken([this](const std::string& token) {
        // Lowered before the resend, so that calls which are stopped once more can have their
        // token renewed again.
        _isRenewingToken = false;
        for (QLRequest* request : qlLoader().stoppedRequests())
            if (auto* post = dynamic_cast<ZDPostRequest*>(request)) post->replaceToken(token);
        ZDCallProxy::resendStopped();
    });
}

bool ZDGameCallProxy::forgetRefusedToken() {
    if (isInBrowser()) return false;
    ZDOAuthTokenMonitor::getInstance().forgetToken();
    return true;
}

bool ZDGameCallProxy::isInBrowser() {
    // While the network is assumed offline, an empty name does not count as the browser, and the
    // call takes the token path.
    return NetworkStatusVO::getInstance().isAssumedOnline() && ZDUserVO::getInstance().userName.empty();
}

} // namespace zd
