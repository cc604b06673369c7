/*
 * Gets a token in two exchanges, unless a fresh one is cached: the password grant yields it, then
 * loadUserInfo presents it to the checking address. The second step stores it and calls
 * onComplete, and a failure in either step goes to onError.
 */
#include "common/api/tokens/OAuthTokenMonitor.h"

#include "common/api/tokens/QLOAuthTokenRequest.h"
#include "common/tools/QLJson.h"
#include "common/tools/URLTimeStamper.h"
#include "platform/net/Url.h"

namespace zd {

void OAuthTokenMonitor::retrieveOAuthToken(const std::string& userName, const std::string& password,
                                           TokenCallback onComplete, TokenErrorCallback onError) {
    if (const auto token = freshToken()) return onComplete(*token);

    exchange(make<QLOAuthTokenRequest>(userName, password)->urlRequest(), onError,
             [this, onComplete, onError](const Json& grant) {
                 const std::string token = QLJson::text(grant, "access_token").value_or("");
                 if (token.empty()) return false;
                 // Not stored yet, so a token that fails the check is not cached.
                 loadUserInfo(token, onComplete, onError);
                 return true;
             });
}

void OAuthTokenMonitor::loadUserInfo(const std::string& token, TokenCallback onComplete, TokenErrorCallback onError) {
    const std::string query =
        "?auth_token=" + percentEncode(token) + URLTimeStamper::getTimeStampAsAdditionalParameter();
    // A successful answer that is a JSON object is enough; its content is not read.
    exchange({.url = tokenCheckAddress() + query}, std::move(onError), [this, token, onComplete](const Json&) {
        store(token);
        onComplete(token);
        return true;
    });
}

} // namespace zd
