/*
 * Guards and wraps the JSON library. Text is checked for depth before it is parsed, and is written
 * from a copy whose whole reals have become integers. The typed readers build on one another: a
 * keyed read goes through field, which gives a shared null for a missing key, and the value
 * readers turn that null into none.
 */
#include "common/tools/QLJson.h"

#include "platform/core/Numbers.h"

#include <stdexcept>

namespace zd {
namespace {

/// Up to here a double holds every whole number.
constexpr double LARGEST_EXACT_WHOLE = 9007199254740992.0;

// The reader's own callback could tell the depth, but makes it take quadratic time over a list of objects.
bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    // Stops at the first level past the limit, so hostile depth costs no full scan.
    for (size_t index = 0; index < text.size() && depth <= JsonV10::MAX_DEPTH; ++index) {
        switch (text[index]) {
        // Skips the escaped character, so the quote in \" doesn't end the string.
        case '\\': ++index; break;
        case '"': quoted = !quoted; break;
        case '[':
        // Brackets inside a string add zero: "[[" in quotes leaves the depth as it was.
        case '{': depth += !quoted; break;
        case ']':
        case '}': depth -= !quoted; break;
        default: break;
        }
    }
    return depth > JsonV10::MAX_DEPTH;
}

void dropEmptyFractions(Json& value) {
    if (value.is_structured()) {
        for (Json& item : value) dropEmptyFractions(item);
    } else if (value.is_number_float()) {
        const double real = value.get<double>();
        // 3.0 becomes 3 and 2.5 stays. NaN fails the first test and infinity the second, so
        // neither is converted.
        if (real == std::trunc(real) && std::abs(real) <= LARGEST_EXACT_WHOLE) value = toInt<int64_t>(real);
    }
}

} // namespace

Json JsonV10::parse(std::string_view text) {
    if (nestsTooDeeply(text)) throw std::runtime_error("The JSON text is nested too deeply");
    // With exceptions off, a failure comes back as a discarded value, which avoids the library's
    // own message with its piece of the input.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) throw std::runtime_error("The text is not JSON");
    return value;
}

std::string JsonV10::stringify(const Json& value) {
    Json written = value;
    dropEmptyFractions(written);
    return written.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> QLJson::tryParse(std::string_view text) {
    try {
        return std::optional<Json>(std::in_place, parse(text));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string QLJson::toText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : stringify(value);
}

const Json& QLJson::field(const Json& object, std::string_view key) {
    // Static, so the returned reference outlives the call.
    static const Json missing;
    const auto found = object.find(std::string(key));
    return found == object.end() ? missing : *found;
}

std::optional<std::string> QLJson::text(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<double> QLJson::number(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

std::optional<int> QLJson::integer(const Json& value) {
    const auto whole = integer64(value);
    // The cast must give the same number back: 2147483648 doesn't fit, so it reads as none.
    if (!whole || *whole != static_cast<int>(*whole)) return std::nullopt;
    return static_cast<int>(*whole);
}

std::optional<int64_t> QLJson::integer64(const Json& value) {
    const auto real = number(value);
    // Written as a negated "less than" so that NaN is refused too.
    if (!real || !(std::abs(*real) < 0x1p63)) return std::nullopt;
    // Stored integers skip the double, which would turn 9007199254740993 into 9007199254740992.
    return value.is_number_float() ? toInt<int64_t>(*real) : value.get<int64_t>();
}

std::optional<int> QLJson::looseInteger(const Json& value) {
    const auto written = text(value);
    // The text "12" is parsed to 12, while "abc" becomes null and so none.
    return written ? integer(tryParse(*written).value_or(Json())) : integer(value);
}

std::optional<bool> QLJson::boolean(const Json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

const Json* QLJson::array(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    return value.is_array() ? &value : nullptr;
}

const Json* QLJson::object(const Json& object, std::string_view key) {
    const Json& value = field(object, key);
    return value.is_object() ? &value : nullptr;
}

} // namespace zd
