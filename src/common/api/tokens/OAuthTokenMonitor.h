#pragma once

#include "common/api/tokens/TokenCache.h"

namespace zd {

/// Gets an access token by the password grant, and keeps it once a product's own server has accepted it.
class OAuthTokenMonitor : public TokenCache {
public:
    static constexpr std::chrono::minutes MINUTES_PER_POLL{118};
    /// How long a token that has been checked is handed out again.
    static constexpr std::chrono::milliseconds MAX_MS_SINCE_LAST_UPDATE = MINUTES_PER_POLL;

    /// A fresh token is handed over before this returns.
    void retrieveOAuthToken(const std::string& userName, const std::string& password, TokenCallback onComplete,
                            TokenErrorCallback onError);

protected:
    OAuthTokenMonitor() : TokenCache(MAX_MS_SINCE_LAST_UPDATE) {}

    /// Where a token is checked, without a query.
    virtual std::string tokenCheckAddress() const = 0;

private:
    void loadUserInfo(const std::string& token, TokenCallback onComplete, TokenErrorCallback onError);
};

} // namespace zd
