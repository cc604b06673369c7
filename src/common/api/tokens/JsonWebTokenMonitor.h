#pragma once

#include "common/api/tokens/TokenCache.h"

namespace zd {

/// Keeps the learning platform's short-lived JSON web token.
class JsonWebTokenMonitor : public TokenCache, public Singleton<JsonWebTokenMonitor> {
public:
    static constexpr std::chrono::minutes MINUTES_PER_POLL{4};
    /// How long a token that has been checked is handed out again.
    static constexpr std::chrono::milliseconds MAX_MS_SINCE_LAST_UPDATE = MINUTES_PER_POLL;

    /// A fresh token is handed over before this returns.
    void retrieveJsonWebToken(int64_t userId, TokenCallback onComplete, TokenErrorCallback onError);

private:
    friend Singleton;
    JsonWebTokenMonitor() : TokenCache(MAX_MS_SINCE_LAST_UPDATE) {}
};

} // namespace zd
