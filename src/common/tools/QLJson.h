#pragma once

#include "common/tools/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zd {

/// The binding to the JSON library. Everything else goes through QLJson.
struct JsonV10 {
    /// Deeper nesting is refused, because copying and writing a value recurse.
    static constexpr int MAX_DEPTH = 64;

    /// Throws std::runtime_error for what is not JSON. The error never quotes the text, which may hold a secret.
    static Json parse(std::string_view text);
    /// Compact text. Whole reals have no fraction, and malformed UTF-8 becomes U+FFFD.
    static std::string stringify(const Json& value);
};

/// Reads and writes JSON, and takes typed values out of JSON that came from outside. The readers never throw: what
/// is missing or of another type reads as none.
struct QLJson {
    static Json parse(std::string_view text) { return JsonV10::parse(text); }
    static std::string stringify(const Json& value) { return JsonV10::stringify(value); }
    /// None for what is blank or not JSON.
    static std::optional<Json> tryParse(std::string_view text);

    /// A value as it stands in a sentence or a form: a text without its quotes, anything else as JSON.
    static std::string toText(const Json& value);

    /// Null when `object` is no object or lacks the key, so calls can be nested.
    static const Json& field(const Json& object, std::string_view key);

    static std::optional<std::string> text(const Json& value);
    static std::optional<double> number(const Json& value);
    /// A number cut toward zero; none when it does not fit.
    static std::optional<int> integer(const Json& value);
    static std::optional<int64_t> integer64(const Json& value);
    /// As `integer`, but a number that is written as a text counts too.
    static std::optional<int> looseInteger(const Json& value);
    static std::optional<bool> boolean(const Json& value);

    static std::optional<std::string> text(const Json& object, std::string_view key) {
        return text(field(object, key));
    }
    static std::optional<double> number(const Json& object, std::string_view key) { return number(field(object, key)); }
    static std::optional<int> integer(const Json& object, std::string_view key) { return integer(field(object, key)); }
    static std::optional<int64_t> integer64(const Json& object, std::string_view key) {
        return integer64(field(object, key));
    }
    static std::optional<int> looseInteger(const Json& object, std::string_view key) {
        return looseInteger(field(object, key));
    }
    static std::optional<bool> boolean(const Json& object, std::string_view key) { return boolean(field(object, key)); }
    static const Json* array(const Json& object, std::string_view key);
    static const Json* object(const Json& object, std::string_view key);
};

} // namespace zd
