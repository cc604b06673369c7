/*
 * Reads a request's path, query and JSON body, and turns whatever is malformed into a `Refusal`.
 * The constructor checks and parses the body of a POST or PUT. For other methods the body stays
 * null, so reading a field from it refuses.
 */
#include "server/Call.h"

#include "server/Numbers.h"

namespace zd::server {

namespace {

constexpr const char* TOKEN = "auth_token";

Refusal malformed(const std::string& name) {
    return {UNPROCESSABLE, name + " is missing or malformed"};
}

} // namespace

bool Fields::has(const char* key) const {
    const auto found = _object.find(key);
    return found != _object.end() && !found->is_null();
}

// The parser gives the unsigned type only to whole numbers without a sign, so -1 and 1.5 are
// refused. 2147483647 passes, 2147483648 doesn't.
std::int64_t Fields::number(const char* key) const {
    const auto number = field(key, Json::value_t::number_unsigned).get<std::uint64_t>();
    if (number > INT32_MAX) throw malformed(key);
    return static_cast<std::int64_t>(number);
}

std::string Fields::text(const char* key) const {
    return field(key, Json::value_t::string).get<std::string>();
}

const Json& Fields::list(const char* key) const {
    return field(key, Json::value_t::array);
}

Fields Fields::object(const char* key) const {
    return Fields(field(key, Json::value_t::object));
}

// The reference points into the object that was parsed, so it must not outlive the `Call`.
const Json& Fields::field(const char* key, Json::value_t type) const {
    const auto found = _object.find(key);
    if (found == _object.end() || found->type() != type) throw malformed(key);
    return *found;
}

Call::Call(const Request& request) : _request(request) {
    if (!hasBody()) return;
    // Besides, a page from elsewhere cannot make a browser send this type, so it cannot use the token-less calls.
    if (!request.header("Content-Type").starts_with("application/json"))
        throw Refusal(UNSUPPORTED_MEDIA_TYPE, "The body must be application/json");
    // With exceptions off, a parse error gives a discarded value, which isn't an object and so is
    // refused below.
    _body = Json::parse(request.body, nullptr, false);
    if (!_body.is_object()) throw Refusal(BAD_REQUEST, "The body must be a JSON object");
}

Id Call::pathNumber(size_t index) const {
    const auto number = parseNumber(pathText(index));
    if (!number) throw Refusal(NOT_FOUND, "No such id");
    return *number;
}

std::string Call::pathText(size_t index) const {
    return index < _request.captures.size() ? _request.captures[index] : "";
}

std::string Call::variable(const char* name) const {
    if (!_request.hasVariable(name)) throw malformed(name);
    return _request.variable(name);
}

const std::string& Call::bodyText() const {
    return _request.body;
}

// A null token in a body counts as none, but one of another type than text refuses the call.
std::optional<std::string> Call::token() const {
    if (hasBody()) return body().has(TOKEN) ? std::optional(body().text(TOKEN)) : std::nullopt;
    return _request.hasVariable(TOKEN) ? std::optional(variable(TOKEN)) : std::nullopt;
}

bool Call::hasBody() const {
    return _request.method == "POST" || _request.method == "PUT";
}

} // namespace zd::server
