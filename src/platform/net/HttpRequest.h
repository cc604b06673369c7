#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// Named values for a query or a form, in the order in which they were first set.
class UrlVariables {
public:
    void set(std::string_view name, std::string_view value);
    std::optional<std::string> get(std::string_view name) const;
    void remove(std::string_view name);
    size_t size() const { return _values.size(); }

    /// "name=value&name=value", percent-encoded.
    std::string encoded() const;

private:
    std::vector<std::pair<std::string, std::string>> _values;
};

/// What to ask a server.
struct HttpRequest {
    /// What an answer may hold, unless its request allows less, as a call to an API does.
    static constexpr size_t MAX_ANSWER_BYTES = 32 << 20;

    std::string url;
    std::string method = "GET";
    /// The form body of a POST, and the query of any other method. They are not sent when there is a body.
    UrlVariables variables;
    /// Sent unchanged.
    std::optional<std::string> body;
    /// Sent with any method, unless empty.
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    /// An answer that announces a longer body fails before its body is read, and one that runs longer as it arrives.
    size_t maxAnswerBytes = MAX_ANSWER_BYTES;

    /// The same request as it travels: the variables moved into the address or the body, and the content type into
    /// the headers.
    HttpRequest forTheWire() const;
};

} // namespace zd
