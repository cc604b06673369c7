/*
 * Fetches an access token with the name and password held in ZDUserVO, and turns the failure of a
 * token or a call into a logged error and a popup text. The short fetch sends its failure to a
 * virtual handler, which ZDCallProxy overrides to report the texts it was built with.
 */
#include "zendrill/api/ZDProxy.h"

#include "zendrill/api/ZDOAuthTokenMonitor.h"
#include "zendrill/model/ZDUserVO.h"

namespace zd {

void ZDProxy::fetchOAuthToken(TokenCallback onToken) {
    fetchOAuthToken(std::move(onToken), [this](const TokenError& failure) { onOAuthTokenLoadError(failure); });
}

void ZDProxy::fetchOAuthToken(TokenCallback onToken, TokenErrorCallback onError) {
    const auto fetch = [](TokenCallback onComplete, TokenErrorCallback onFailure) {
        // The name and password are read when the fetch runs, not when it is set up, so they must
        // be in ZDUserVO by then.
        const ZDUserVO& user = ZDUserVO::getInstance();
        ZDOAuthTokenMonitor::getInstance().retrieveOAuthToken(user.userName, user.password, std::move(onComplete),
                                                              std::move(onFailure));
    };
    fetchToken(fetch, std::move(onToken), std::move(onError));
}

// A subclass that uses the short fetch has to override this, since here the failure is only logged
// and the player is told nothing.
void ZDProxy::onOAuthTokenLoadError(const TokenError&) {
    QLLogger::error(QLError("onOAuthTokenLoadError was not implemented by child class"));
}

void ZDProxy::handleOAuthTokenLoadError(const TokenError& failure, const FailureTexts& texts) {
    handleTokenLoadError(failure, QLError(texts.tokenError), texts.popup);
}

void ZDCallProxy::onRequestError(QLRequestEvent& event) {
    handleRequestError(event, QLError(_texts.requestError), _texts.popup);
}

} // namespace zd
