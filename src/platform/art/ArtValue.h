#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zd {

class ArtValue;

/// Variables by name. A later one hides an earlier one of the same name.
using ArtVariables = std::vector<std::pair<std::string_view, ArtValue>>;

/// A value in a clip's file: a number, a text, a list, a variable or keys by frame.
/// Whatever is malformed, or read as what it is not, throws std::invalid_argument.
class ArtValue {
public:
    explicit ArtValue(double number = 0) : _number(number) {}
    static ArtValue parse(const nlohmann::json& source, int depth = 0);

    /// What it comes to on a frame: a number, a text or a flat list of those.
    ArtValue evaluate(int frame, const ArtVariables& variables) const;
    bool usesVariables() const;

    bool isNumber() const { return _kind == Kind::Number; }
    bool isList() const { return _kind == Kind::List; }

    double number() const;
    /// A number reads as its digits.
    std::string text() const&;
    /// The same, taken from a value that is about to go.
    std::string text() &&;
    std::optional<uint32_t> colour() const;
    const std::vector<ArtValue>& list(size_t length) const;

    bool operator==(const ArtValue&) const = default;

private:
    enum class Kind { Number, Text, List, Variable, Keys };

    ArtValue evaluateKeys(int frame, const ArtVariables& variables) const;

    Kind _kind = Kind::Number;
    double _number = 0;
    std::string _text;
    std::vector<ArtValue> _items;
    /// The frame of each item of keys, ascending.
    std::vector<int> _frames;
};

/// From "#RGB" or "#RRGGBB" to 0xRRGGBB. None for "" and "none"; anything else throws std::invalid_argument.
std::optional<uint32_t> parseColour(std::string_view text);

const ArtValue* findVariable(const ArtVariables& variables, std::string_view name);

} // namespace zd
