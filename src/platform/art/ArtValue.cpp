/*
 * Holds the values of clip files, from JSON to the number, text or flat list that they come to on
 * a frame. `parse` builds a tree and limits its size; `evaluate` then replaces variables and
 * blends keys, and leaves the tree itself unchanged. The readers such as `number` and `list` are
 * meant for evaluated values and throw when the kind does not fit. Errors are
 * std::invalid_argument and name no file, so callers have to add it.
 */
#include "platform/art/ArtValue.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace zd {
namespace {

// The outermost value has depth 0, so five levels pass and the sixth throws.
constexpr int MAX_DEPTH = 4;
constexpr size_t MAX_LIST_LENGTH = 4;
constexpr size_t MAX_TEXT_LENGTH = 500;
constexpr double MAX_NUMBER = 1e6;

int frameOfKey(const std::string& key) {
    int frame = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), frame);
    // The whole key must be digits: "12" gives 12, while "12a", "+5", "0" and an empty key are
    // refused.
    if (error != std::errc() || end != key.data() + key.size() || frame < 1)
        throw std::invalid_argument(fmt::format("the key \"{}\" is not a frame number", key));
    return frame;
}

} // namespace

ArtValue ArtValue::parse(const nlohmann::json& source, int depth) {
    if (depth > MAX_DEPTH) throw std::invalid_argument("a value is nested too deeply");

    ArtValue value;
    if (source.is_number()) {
        value._number = source.get<double>();
        if (std::abs(value._number) > MAX_NUMBER) throw std::invalid_argument("a number is too large");
    } else if (source.is_string()) {
        const auto& text = source.get_ref<const std::string&>();
        if (text.size() > MAX_TEXT_LENGTH) throw std::invalid_argument("a text is too long");
        const bool isVariable = text.starts_with('$');
        value._kind = isVariable ? Kind::Variable : Kind::Text;
        value._text = text.substr(isVariable ? 1 : 0);
    } else if (source.is_array()) {
        if (source.size() > MAX_LIST_LENGTH) throw std::invalid_argument("a list is too long");
        value._kind = Kind::List;
        for (const auto& item : source) value._items.push_back(parse(item, depth + 1));
    } else if (source.is_object() && !source.empty()) {
        // JSON keys come in text order, with "10" before "2". The map puts them in number order,
        // which the binary search in evaluateKeys needs. An object without keys never gets here,
        // so there is at least one item.
        std::map<int, ArtValue> keys;
        for (const auto& key : source.items()) keys[frameOfKey(key.key())] = parse(key.value(), depth + 1);
        value._kind = Kind::Keys;
        for (auto& [frame, item] : keys) {
            value._frames.push_back(frame);
            value._items.push_back(std::move(item));
        }
    } else {
        throw std::invalid_argument(source.dump() + " is not a value");
    }
    return value;
}

ArtValue ArtValue::evaluate(int frame, const ArtVariables& variables) const {
    if (_kind == Kind::Keys) return evaluateKeys(frame, variables);
    if (_kind == Kind::Variable) {
        // The value is returned as it stands and not evaluated again, so variables must be
        // evaluated before they are put in the list.
        if (const ArtValue* value = findVariable(variables, _text)) return *value;
        throw std::invalid_argument("the variable $" + _text + " is not set");
    }
    if (_kind != Kind::List) return *this;

    ArtValue list;
    list._kind = Kind::List;
    list._items.reserve(_items.size());
    for (const ArtValue& item : _items) {
        // Parsing lets nested lists through; they are refused here, where a variable or a key that
        // turns out to be a list is caught as well.
        if (list._items.emplace_back(item.evaluate(frame, variables)).isList())
            throw std::invalid_argument("a list holds another list");
    }
    return list;
}

ArtValue ArtValue::evaluateKeys(int frame, const ArtVariables& variables) const {
    // The index of the first key after `frame`, or the number of keys if there is none. A key on
    // the frame itself counts as passed.
    const size_t next = std::upper_bound(_frames.begin(), _frames.end(), frame) - _frames.begin();
    // Before the first key, its value already holds.
    if (next == 0) return _items.front().evaluate(frame, variables);

    ArtValue from = _items[next - 1].evaluate(frame, variables);
    // After the last key its value stays. Texts and lists do not blend: they hold until the next
    // key is reached.
    if (next == _items.size() || !from.isNumber()) return from;
    const ArtValue to = _items[next].evaluate(frame, variables);
    if (!to.isNumber()) return from;
    // With keys 1: 0 and 11: 50, frame 6 is 5/10 of the way and gives 25. Frames of keys are
    // distinct, so the divisor is at least 1, and the cast keeps the division from dropping the
    // fraction.
    const double progress = static_cast<double>(frame - _frames[next - 1]) / (_frames[next] - _frames[next - 1]);
    return ArtValue(from._number + (to._number - from._number) * progress);
}

bool ArtValue::usesVariables() const {
    return _kind == Kind::Variable ||
           std::any_of(_items.begin(), _items.end(), [](const ArtValue& item) { return item.usesVariables(); });
}

double ArtValue::number() const {
    if (!isNumber()) throw std::invalid_argument(fmt::format("\"{}\" stands where a number belongs", text()));
    return _number;
}

std::string ArtValue::text() const& {
    if (isList()) throw std::invalid_argument("a list stands where one value belongs");
    return isNumber() ? fmt::format("{}", _number) : _text;
}

std::string ArtValue::text() && {
    // std::as_const picks the other overload, which formats a number and throws for a list.
    // Without it this would call itself for ever.
    return isNumber() || isList() ? std::as_const(*this).text() : std::move(_text);
}

std::optional<uint32_t> ArtValue::colour() const {
    // A text is read where it lies, with no copy.
    return isNumber() || isList() ? parseColour(text()) : parseColour(_text);
}

const std::vector<ArtValue>& ArtValue::list(size_t length) const {
    if (!isList() || _items.size() != length)
        throw std::invalid_argument(fmt::format("a list of {} values is expected", length));
    return _items;
}

std::optional<uint32_t> parseColour(std::string_view text) {
    if (text.empty() || text == "none") return std::nullopt;
    const bool isShort = text.size() == 4;
    if ((!isShort && text.size() != 7) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
    uint32_t rgb = 0;
    for (const char digit : text.substr(1)) {
        // Setting bit 0x20 turns a capital into its small letter, so "F" and "f" both give 15.
        const uint32_t value = digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
        // Each digit of the short form stands for two.
        rgb = isShort ? rgb << 8 | value * 0x11 : rgb << 4 | value;
    }
    return rgb;
}

const ArtValue* findVariable(const ArtVariables& variables, std::string_view name) {
    // Searching from the back lets the latest entry of a name win. The pointer returned is good
    // only until the list changes.
    const auto found =
        std::find_if(variables.rbegin(), variables.rend(), [&](const auto& entry) { return entry.first == name; });
    return found == variables.rend() ? nullptr : &found->second;
}

} // namespace zd
