#include "common/tools/Secrets.h"

#include "common/tools/QLJson.h"
#include "common/tools/StringTool.h"
#include "platform/net/Url.h"

#include <algorithm>

namespace zd {
namespace {

constexpr std::string_view SECRET_NAMES[] = {"auth_token", "access_token", "refresh_token", "authenticity_token",
                                             "password"};

/// The length of the secret's name that a lower-case text starts with, or 0.
size_t secretNameLength(std::string_view text) {
    for (const std::string_view name : SECRET_NAMES)
        if (text.starts_with(name)) return name.size();
    return 0;
}

bool isSecretKey(std::string_view key) {
    const std::string lower = StringTool::toLowerCase(key);
    return std::any_of(std::begin(SECRET_NAMES), std::end(SECRET_NAMES),
                       [&](auto name) { return lower.ends_with(name); });
}

/// Steps through a text in which a character may stand as itself or as its %XX escape.
class Reader {
public:
    Reader(std::string_view text, size_t position) : _text(text), _position(position) {}

    size_t position() const { return _position; }
    bool atEnd() const { return _position >= _text.size(); }
    bool escaped() const { return escapedByte(_text.substr(_position)).has_value(); }

    bool isAt(std::string_view characters) const {
        if (atEnd()) return false;
        const char character = escapedByte(_text.substr(_position)).value_or(_text[_position]);
        return characters.find(character) != std::string_view::npos;
    }

    void next() { _position += escaped() ? 3 : 1; }

    /// Passes a run of these characters and gives its length.
    size_t skip(std::string_view characters) {
        size_t count = 0;
        for (; isAt(characters); ++count) next();
        return count;
    }

private:
    std::string_view _text;
    size_t _position;
};

struct Span {
    size_t begin;
    size_t end;
};

/// From an opening quote with `backslashes` before it, finds what the quotes hold. Each further level of quoting
/// doubles the backslashes, which tells the closing quote from one within the value.
Span quotedValue(Reader reader, size_t backslashes) {
    const std::string_view quote = reader.isAt("'") ? "'" : "\"";
    const bool escaped = reader.escaped();
    reader.next();
    const size_t begin = reader.position();
    while (!reader.atEnd()) {
        const size_t run = reader.skip("\\");
        if (reader.isAt(quote) && reader.escaped() == escaped && run % (2 * backslashes + 2) == backslashes)
            return {begin, reader.position() - backslashes * (escaped ? 3 : 1)};
        if (!reader.atEnd()) reader.next();
    }
    return {begin, reader.position()};
}

/// Finds the value that follows a name; none when the name is just a word in a sentence.
std::optional<Span> valueAfterName(Reader reader) {
    const bool quotedName = reader.skip("\\\"'") > 0;
    reader.skip("] ");
    if (!reader.isAt("=:")) return std::nullopt;
    const bool variable = reader.isAt("=");
    const bool escaped = reader.escaped();
    reader.next();
    if (!variable) reader.skip(" \t\r\n");

    const size_t begin = reader.position();
    const size_t backslashes = reader.skip("\\");
    if (reader.isAt("\"'") && (escaped || !reader.escaped())) return quotedValue(reader, backslashes);

    // An escape only ends the value where the separator was escaped too; elsewhere it is part of the secret.
    const std::string_view ends = variable ? "&\" \r\n" : quotedName && !reader.isAt("[{") ? ",}\r\n" : "\r\n";
    while (!reader.atEnd() && !(reader.isAt(ends) && (escaped || !reader.escaped()))) reader.next();
    return Span{begin, reader.position()};
}

} // namespace

std::string Secrets::mask(std::string_view text) {
    const std::string lower = StringTool::toLowerCase(text);
    std::string masked;
    for (size_t position = 0; position < text.size();) {
        const size_t nameLength = secretNameLength(std::string_view(lower).substr(position));
        const auto value = nameLength ? valueAfterName(Reader(text, position + nameLength)) : std::nullopt;
        if (value) {
            masked.append(text, position, value->begin - position).append(MASK);
            position = value->end;
        } else {
            masked += text[position++];
        }
    }
    return masked;
}

Json Secrets::maskJson(Json value) {
    if (value.is_string()) return mask(value.get_ref<const std::string&>());
    if (!value.is_structured()) return value;
    for (auto item = value.begin(); item != value.end(); ++item)
        *item = value.is_object() && isSecretKey(item.key()) ? Json(MASK) : maskJson(std::move(*item));
    return value;
}

void Secrets::wipe(std::string& secret) {
    secret.assign(secret.capacity(), '\0');
    secret.clear();
}

} // namespace zd
