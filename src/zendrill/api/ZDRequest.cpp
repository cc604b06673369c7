/*
 * Builds the competition server's requests: a GET carries its token among the URL variables, a
 * POST inside its JSON body.
 */
#include "zendrill/api/ZDRequest.h"

#include "common/tools/QLJson.h"

namespace zd {

ZDRequest::ZDRequest(std::string url, const std::string& token) {
    setUrl(std::move(url));
    setUrlVariable("app", "true");
    setUrlVariable("auth_token", token);
}

ZDPostRequest::ZDPostRequest(std::string url, const Json& body) : ZDPostRequest() {
    setUrl(std::move(url));
    setRequestBody(QLJson::stringify(body));
}

void ZDPostRequest::replaceToken(const std::string& token) {
    // A missing or unreadable body becomes a JSON null, which is no object, so the next line
    // leaves the request untouched.
    Json body = QLJson::tryParse(requestBody().value_or("")).value_or(Json());
    if (!body.is_object() || !body.contains("auth_token") || body["auth_token"].is_null()) return;
    body["auth_token"] = token;
    replaceRequestBody(QLJson::stringify(body));
}

// None becomes a JSON null rather than an empty text, and replaceToken relies on that to recognise
// a body without a token.
Json ZDPostRequest::toJson(const OptionalToken& token) {
    return token ? Json(*token) : Json();
}

} // namespace zd
