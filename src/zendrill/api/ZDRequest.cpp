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

Json ZDPostRequest::toJson(const OptionalToken& token) {
    return token ? Json(*token) : Json();
}

} // namespace zd
