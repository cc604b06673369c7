#pragma once

#include "common/api/requests/QLRequest.h"
#include "common/tools/JsonFwd.h"
#include "platform/time/Clock.h"

namespace zd {

/// Why a token could not be had.
struct TokenError {
    /// It never holds an address or a server's answer.
    std::string text;
    /// 0 when no server answered, and that of a success when the answer made no sense.
    int httpStatus = 0;

    bool unanswered() const { return !isAnswer(httpStatus); }
};

using TokenCallback = std::function<void(const std::string& token)>;
using TokenErrorCallback = std::function<void(const TokenError& error)>;

/// Hands out one token for as long as it is fresh. Fetches are not merged: each calls one of its own two callbacks,
/// unless the cache is reset first.
class TokenCache : public Object {
public:
    /// Forgets the token and every fetch under way.
    void resetVO();
    /// Forgets the token alone, which a server has refused, so that the next fetch gets another.
    void forgetToken() { _token.reset(); }

protected:
    explicit TokenCache(std::chrono::milliseconds lifetime) : _lifetime(lifetime) {}

    std::optional<std::string> freshToken() const;
    void store(const std::string& token);

    /// One step of a fetch. `onAnswer` gets a successful answer that is a JSON object, and says whether it
    /// held what was needed; everything else goes to `onError`.
    void exchange(HttpRequest request, TokenErrorCallback onError, std::function<bool(const Json&)> onAnswer);

private:
    std::chrono::milliseconds _lifetime;
    std::optional<std::string> _token;
    Moment _lastUpdate;
    std::vector<std::shared_ptr<HttpTransfer>> _transfers;
};

} // namespace zd
