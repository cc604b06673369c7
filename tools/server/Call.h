#pragma once

#include "server/Database.h"
#include "server/Http.h"
#include "server/Refusal.h"

#include <nlohmann/json.hpp>

namespace zd::server {

using Json = nlohmann::json;

/// The fields of a JSON object, which must outlive it. Reading one that is missing or of the wrong type refuses.
class Fields {
public:
    explicit Fields(const Json& object) : _object(object) {}

    /// Null counts as missing.
    bool has(const char* key) const;
    /// From 0 to the largest 32-bit integer, like every number that the app sends.
    std::int64_t number(const char* key) const;
    std::string text(const char* key) const;
    const Json& list(const char* key) const;
    Fields object(const char* key) const;

private:
    const Json& field(const char* key, Json::value_t type) const;

    const Json& _object;
};

/// One request, read with checks: whatever is malformed refuses it.
class Call {
public:
    explicit Call(const Request& request);

    /// The number at the path's n-th wildcard.
    Id pathNumber(size_t index) const;
    std::string pathText(size_t index) const;
    std::string variable(const char* name) const;
    Fields body() const { return Fields(_body); }
    const std::string& bodyText() const;

    /// From the body of a POST or PUT, and from the query otherwise.
    std::optional<std::string> token() const;

private:
    bool hasBody() const;

    const Request& _request;
    Json _body;
};

} // namespace zd::server
