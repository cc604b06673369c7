#pragma once

#include "common/api/requests/APIRequest.h"

namespace zd {

/// A game's calls go without a token when a web page has started it.
using OptionalToken = std::optional<std::string>;

/// A list of players, or of challenges, has a row for each buddy, and a student may have thousands.
constexpr size_t MAX_LIST_ANSWER_BYTES = 1 << 20;

/// A GET from the competition server, with the token in its query.
class ZDRequest : public APIRequest {
protected:
    ZDRequest(std::string url, const std::string& token);
};

/// A POST of JSON to the competition server.
class ZDPostRequest : public APIPostRequest {
public:
    /// Puts another token in place of the one that the body carries, and leaves the rest of it as it is. A body
    /// without a token keeps none.
    void replaceToken(const std::string& token);

protected:
    ZDPostRequest() { setContentType(CONTENT_JSON); }
    ZDPostRequest(std::string url, const Json& body);

    /// The value of a body's "auth_token", which is null without a token.
    static Json toJson(const OptionalToken& token);
};

} // namespace zd
