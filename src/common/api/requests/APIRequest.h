#pragma once

#include "common/api/requests/QLRequest.h"
#include "common/tools/JsonFwd.h"
#include "platform/text/XmlElement.h"

namespace zd {

/// A request whose answer is text, no longer than a call's answer needs to be.
class APIRequest : public QLRequest {
public:
    static constexpr std::string_view CONTENT_JSON = "application/json";
    /// A record, or a list of a few rows; a call whose list may run to thousands of rows allows more.
    static constexpr size_t MAX_ANSWER_BYTES = 64 << 10;

    explicit APIRequest(std::string id = {}, std::string url = {}, std::string_view method = "GET")
        : QLRequest(std::move(url), method, std::move(id)) {
        setMaxAnswerBytes(MAX_ANSWER_BYTES);
    }

    std::string responseString() const { return response().value_or(""); }
    /// A blank answer is JSON's null. None when the answer is not JSON.
    std::optional<Json> responseJSON() const;
    /// None when the answer is blank or not XML.
    std::optional<XmlElement> responseXML() const { return XmlElement::parse(responseString()); }
};

/// A POST of a form, or of a body that takes the form's place.
class APIPostRequest : public APIRequest {
public:
    explicit APIPostRequest(std::string id = {}, std::string url = {})
        : APIRequest(std::move(id), std::move(url), "POST") {}

    const std::optional<std::string>& requestBody() const { return urlRequest().body; }
    /// The URL variables are dropped, "timestamp" with them.
    void setRequestBody(std::string body) { setBody(std::move(body)); }
    /// For a request that failed and waits to be sent again, such as one whose token has gone meanwhile.
    void replaceRequestBody(std::string body) { replaceBody(std::move(body)); }
};

} // namespace zd
