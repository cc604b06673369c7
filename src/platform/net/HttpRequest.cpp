/*
 * Turns a request's named values into percent-encoded text and places them in a copy of the
 * request. `forTheWire` is const, so the original can be sent again. The copy has no variables of
 * its own, as they are in its body or address by then.
 */
#include "platform/net/HttpRequest.h"

#include "platform/net/Url.h"

namespace zd {

void UrlVariables::set(std::string_view name, std::string_view value) {
    // Replacing in place keeps names unique, so `get` can stop at the first match.
    for (auto& variable : _values) {
        if (variable.first != name) continue;
        variable.second = value;
        return;
    }
    _values.emplace_back(name, value);
}

std::optional<std::string> UrlVariables::get(std::string_view name) const {
    for (const auto& variable : _values)
        if (variable.first == name) return variable.second;
    return std::nullopt;
}

void UrlVariables::remove(std::string_view name) {
    std::erase_if(_values, [name](const auto& variable) { return variable.first == name; });
}

std::string UrlVariables::encoded() const {
    std::string text;
    for (const auto& [name, value] : _values)
        text += (text.empty() ? "" : "&") + percentEncode(name) + "=" + percentEncode(value);
    return text;
}

HttpRequest HttpRequest::forTheWire() const {
    HttpRequest wire{.url = url, .method = method, .body = body, .headers = headers, .maxAnswerBytes = maxAnswerBytes};
    // A POST without variables still gets a body, though an empty one, and with it the form's
    // content type. For a GET, "/a?x=1" with y=2 becomes "/a?x=1&y=2".
    if (!body && method == "POST")
        wire.body = variables.encoded();
    else if (!body && variables.size() > 0)
        wire.url += (url.find('?') == std::string::npos ? "?" : "&") + variables.encoded();

    if (!contentType.empty())
        wire.headers.emplace_back("Content-Type", contentType);
    else if (wire.body)
        wire.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return wire;
}

} // namespace zd
