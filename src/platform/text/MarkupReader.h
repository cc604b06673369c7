#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zd {

/// A tag, or the text between two tags. It points into the markup that was read.
struct MarkupToken {
    enum class Kind { Text, Open, Close, Empty };

    Kind kind = Kind::Text;
    /// The tag's name, or the text.
    std::string_view text;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;

    std::optional<std::string_view> attribute(std::string_view name) const;
};

/// Splits XML or HTML into tags and text, leaving out comments and declarations. It accepts any input: a "<" that
/// begins no tag is text, and a tag that never ends is dropped.
class MarkupReader {
public:
    explicit MarkupReader(std::string_view markup) : _rest(markup) {}

    std::optional<MarkupToken> next();

private:
    std::optional<MarkupToken> readTag();
    std::string_view take(size_t length);
    std::string_view takeUntilAnyOf(std::string_view ends) { return take(_rest.find_first_of(ends)); }
    bool skip(std::string_view prefix);
    void skipPast(std::string_view end);
    void skipSpace();

    std::string_view _rest;
};

/// Takes one entity, or else one byte, from the front of a text, and gives what it stands for.
std::string_view takeCharacter(std::string_view& text);

} // namespace zd
