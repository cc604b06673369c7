/*
 * Reads markup by shortening one view from the front, so nothing is copied and tokens stay valid
 * only as long as the input does. Searches that find nothing make take() consume all the rest,
 * which is how unclosed comments, quotes and tags reach the end without special cases. Entities
 * stay undecoded in the tokens; takeCharacter decodes them for its caller.
 */
#include "platform/text/MarkupReader.h"

#include <cctype>

namespace zd {

std::optional<std::string_view> MarkupToken::attribute(std::string_view name) const {
    // Names must match in case, and the first of several equal ones wins.
    for (const auto& [given, value] : attributes)
        if (given == name) return value;
    return std::nullopt;
}

std::optional<MarkupToken> MarkupReader::next() {
    while (!_rest.empty()) {
        // The comment opener is tried before "<!", or a ">" inside a comment would end it.
        if (skip("<!--")) {
            skipPast("-->");
        } else if (skip("<!") || skip("<?")) {
            skipPast(">");
        } else if (_rest.size() > 1 && _rest[0] == '<' &&
                   (_rest[1] == '/' || std::isalpha(static_cast<unsigned char>(_rest[1])))) {
            return readTag();
        } else {
            // The search starts at 1 so that a "<" which begins no tag is consumed: "a < b" gives
            // "a " and then "< b".
            return MarkupToken{MarkupToken::Kind::Text, take(_rest.find('<', 1))};
        }
    }
    return std::nullopt;
}

std::optional<MarkupToken> MarkupReader::readTag() {
    skip("<");
    MarkupToken tag{skip("/") ? MarkupToken::Kind::Close : MarkupToken::Kind::Open};
    tag.text = takeUntilAnyOf(" \t\r\n/>");
    // Every turn consumes at least one character, even for a stray "=", so the loop ends on any
    // input.
    for (skipSpace(); !_rest.empty(); skipSpace()) {
        if (skip(">")) return tag;
        if (skip("/")) {
            tag.kind = MarkupToken::Kind::Empty;
            continue;
        }
        const std::string_view name = takeUntilAnyOf(" \t\r\n=/>");
        skipSpace();
        // An attribute without a value is not recorded.
        if (!skip("=")) continue;
        skipSpace();
        if (_rest.starts_with('"') || _rest.starts_with('\'')) {
            // A value runs to its closing quote: one search, where find_first_of would call memchr for each byte.
            const std::string_view quote = take(1);
            tag.attributes.emplace_back(name, take(_rest.find(quote.front())));
            skip(quote);
        } else {
            // A slash does not end an unquoted value, so a path such as a/b stays whole.
            tag.attributes.emplace_back(name, takeUntilAnyOf(" \t\r\n>"));
        }
    }
    return std::nullopt;
}

std::string_view MarkupReader::take(size_t length) {
    // substr cuts the length to what is left, so npos takes everything.
    const std::string_view taken = _rest.substr(0, length);
    _rest.remove_prefix(taken.size());
    return taken;
}

bool MarkupReader::skip(std::string_view prefix) {
    if (!_rest.starts_with(prefix)) return false;
    _rest.remove_prefix(prefix.size());
    return true;
}

void MarkupReader::skipPast(std::string_view end) {
    take(_rest.find(end));
    skip(end);
}

void MarkupReader::skipSpace() {
    take(_rest.find_first_not_of(" \t\r\n"));
}

// The text must not be empty. An entity is decoded once: "&amp;lt;" gives "&", and "lt;" then
// follows as plain bytes.
std::string_view takeCharacter(std::string_view& text) {
    constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
        {"&lt;", "<"},   {"&gt;", ">"},        {"&amp;", "&"},       {"&quot;", "\""},
        {"&apos;", "'"}, {"&nbsp;", "\u00A0"}, {"&copy;", "\u00A9"},
    };
    for (const auto& [entity, character] : ENTITIES) {
        if (!text.starts_with(entity)) continue;
        text.remove_prefix(entity.size());
        return character;
    }
    const std::string_view byte = text.substr(0, 1);
    text.remove_prefix(1);
    return byte;
}

} // namespace zd
