/*
 * Answers from the cache while the token is fresh, and otherwise asks the server in one exchange,
 * whose token is stored before the caller gets it.
 */
#include "common/api/tokens/JsonWebTokenMonitor.h"

#include "common/api/QLRequestConsts.h"
#include "common/tools/QLJson.h"
#include "common/tools/URLTimeStamper.h"

namespace zd {

void JsonWebTokenMonitor::retrieveJsonWebToken(int64_t userId, TokenCallback onComplete, TokenErrorCallback onError) {
    if (const auto token = freshToken()) return onComplete(*token);

    const std::string url = QLRequestConsts::getJSON_WEB_TOKEN(userId) + URLTimeStamper::getTimeStamp();
    exchange({.url = url}, std::move(onError), [this, onComplete](const Json& answer) {
        const std::string token = QLJson::text(answer, "token").value_or("");
        // False has exchange report an unexpected answer to onError.
        if (token.empty()) return false;
        store(token);
        onComplete(token);
        return true;
    });
}

} // namespace zd
