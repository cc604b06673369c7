/*
 * Implements stateless helpers that clean, test and reshape UTF-8 text. Work on white space,
 * punctuation marks or character counts decodes to 32-bit characters first, so that no character
 * is cut in half. Tests and case changes for ASCII letters and digits go byte by byte. The word
 * helpers build on split, toLowerCase and the trimming of both ends, so a change to one of these
 * affects word lists and censoring alike.
 */
#include "common/tools/StringTool.h"

#include "platform/core/Utf8.h"

#include <algorithm>

namespace zd {
namespace {

constexpr std::string_view DOTS = "...";
constexpr size_t MAX_DIGITS = 45;
constexpr std::u32string_view WHITE_SPACE = U" \t\n\v\f\r\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007"
                                            U"\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000\uFEFF";
constexpr std::u32string_view PUNCTUATION = U"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~–—‘’“”…";

// Plain comparisons keep the locale out of it, and the bytes of a multi-byte UTF-8 character fail
// all three tests, whether char is signed or not.
bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isLower(char character) {
    return character >= 'a' && character <= 'z';
}

bool isUpper(char character) {
    return character >= 'A' && character <= 'Z';
}

/// Whether the text is a lower-case letter or a digit, followed by any of those and the marks.
bool isEmailLabel(std::string_view text, std::string_view marks) {
    const auto isPlain = [](char character) { return isLower(character) || isDigit(character); };
    const auto isAllowed = [&](char character) { return isPlain(character) || marks.find(character) != marks.npos; };
    // The check for empty text must come first, because front() needs at least one character.
    return !text.empty() && isPlain(text.front()) && std::all_of(text.begin(), text.end(), isAllowed);
}

} // namespace

// A piece without letters or digits stays in the list as an empty string, so indexes still match
// the pieces between spaces: "Hi - you" gives "hi", "" and "you".
std::vector<std::string> StringTool::generateCleanWordsArray(std::string_view sentence) {
    std::vector<std::string> words = split(sentence, ' ');
    for (std::string& word : words) word = convertToLowerCaseAndRemovePunctuationFromStartAndEnd(word);
    return words;
}

std::string StringTool::convertToLowerCaseAndRemovePunctuationFromStartAndEnd(std::string_view text) {
    return removePunctuationFromStartAndEnd(toLowerCase(text));
}

std::string StringTool::removePunctuationFromStartAndEnd(std::string_view text) {
    while (!text.empty() && !isLetterOrDigit(text.front())) text.remove_prefix(1);
    // By now the ends are letters or digits, so this only meets line feeds inside the text. They
    // vanish without a space: "ab\ncd" becomes "abcd".
    return replaceAll(removePunctuationFromEndOfString(text), "\n", "");
}

std::string StringTool::removePunctuationFromEndOfString(std::string_view text) {
    while (!text.empty() && !isLetterOrDigit(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// A lone white space character is kept as it is, even a tab. From the second one in a run on, the
// character already written is overwritten with a plain space, so "a\t\tb" becomes "a b".
std::string StringTool::replaceMultipleSpacesWithSingleSpace(std::string_view text) {
    std::u32string result;
    bool afterSpace = false;
    for (const char32_t character : decodeUtf8(text)) {
        const bool space = WHITE_SPACE.find(character) != WHITE_SPACE.npos;
        if (space && afterSpace)
            result.back() = ' ';
        else
            result += character;
        afterSpace = space;
    }
    return encodeUtf8(result);
}

std::string StringTool::convertHTMLCodesBackToString(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}};
    std::string result(text);
    for (const auto& [entity, character] : ENTITIES) result = replaceAll(result, entity, character);
    return result;
}

// Pieces are compared after cleaning, but the word is only lower-cased, so it must come without
// punctuation at its ends. Only letters and digits are blanked: censoring "cat" in "The Cat, sat"
// gives "The ___, sat ".
std::string StringTool::censorWordFromSentence(std::string_view sentence, std::string_view word) {
    const std::string sought = toLowerCase(word);
    std::string result;
    bool found = false;
    for (std::string& piece : split(sentence, ' ')) {
        if (!found && convertToLowerCaseAndRemovePunctuationFromStartAndEnd(piece) == sought) {
            std::replace_if(piece.begin(), piece.end(), isLetterOrDigit, '_');
            found = true;
        }
        result += piece + ' ';
    }
    return result;
}

std::string StringTool::truncateWord(std::string_view text, int maxLength) {
    if (length(text) <= maxLength) return std::string(text);
    // A limit below 3 counts as 3, which keeps the unsigned subtraction from wrapping around and
    // leaves just the dots. With a limit of 6, "Spelling" keeps 3 characters and becomes "Spe...".
    const size_t kept = std::max(maxLength, static_cast<int>(DOTS.size())) - DOTS.size();
    return encodeUtf8(decodeUtf8(text).substr(0, kept)).append(DOTS);
}

bool StringTool::isStringJustPunctuation(std::string_view word) {
    return !word.empty() && decodeUtf8(word).find_first_not_of(PUNCTUATION) == std::u32string::npos;
}

// Empty text counts as white space here, whereas isStringJustPunctuation rejects it.
bool StringTool::isStringJustWhitespace(std::string_view text) {
    return decodeUtf8(text).find_first_not_of(WHITE_SPACE) == std::u32string::npos;
}

// Needs exactly one @, at least two labels after it, and a last label of 2 to 6 letters. Empty
// labels fail, so two dots in a row after the @ are refused.
bool StringTool::isValidEmail(std::string_view text) {
    const std::vector<std::string> halves = split(text, '@');
    if (halves.size() != 2 || !isEmailLabel(halves[0], "-._")) return false;
    const std::vector<std::string> labels = split(halves[1], '.');
    // split returns at least one piece, so back() is valid even when nothing follows the @.
    const std::string& last = labels.back();
    return labels.size() >= 2 && last.size() >= 2 && last.size() <= 6 &&
           std::all_of(last.begin(), last.end(), isLower) &&
           std::all_of(labels.begin(), labels.end(), [](const auto& label) { return isEmailLabel(label, "-_"); });
}

bool StringTool::containsWhiteSpace(std::string_view text) {
    return decodeUtf8(text).find_first_of(WHITE_SPACE) != std::u32string::npos;
}

bool StringTool::containsADigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isDigit);
}

bool StringTool::containsOnlyDigits(std::string_view text) {
    return !text.empty() && text.size() <= MAX_DIGITS && std::all_of(text.begin(), text.end(), isDigit);
}

bool StringTool::isLetterOrDigit(char character) {
    return isLower(character) || isUpper(character) || isDigit(character);
}

int StringTool::length(std::string_view text) {
    return static_cast<int>(decodeUtf8(text).size());
}

// The result has the same length in bytes as the input. Secrets::mask depends on this, as it finds
// names in the lowered copy and cuts the original at the same positions.
std::string StringTool::toLowerCase(std::string_view text) {
    std::string result(text);
    for (char& character : result)
        if (isUpper(character)) character += 'a' - 'A';
    return result;
}

std::string StringTool::toUpperCase(std::string_view text) {
    std::string result(text);
    for (char& character : result)
        if (isLower(character)) character -= 'a' - 'A';
    return result;
}

std::string StringTool::trim(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    // For text that is all white space the search gives npos, and adding 1 wraps to 0, so
    // everything is erased.
    characters.erase(characters.find_last_not_of(WHITE_SPACE) + 1);
    characters.erase(0, characters.find_first_not_of(WHITE_SPACE));
    return encodeUtf8(characters);
}

std::string StringTool::removeWhiteSpace(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return WHITE_SPACE.find(character) != WHITE_SPACE.npos; });
    return encodeUtf8(characters);
}

// Neighbouring separators give empty pieces, and empty text gives one empty piece: "a,,b" split at
// a comma yields "a", "" and "b".
std::vector<std::string> StringTool::split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

// The search goes on behind each match and never looks at inserted text, so `to` may contain
// `from`: replacing "a" with "aa" in "aba" gives "aabaa". An empty `from` would match forever, so
// it leaves the text unchanged.
std::string StringTool::replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t found; !from.empty() && (found = text.find(from)) != text.npos; text.remove_prefix(found + from.size()))
        result.append(text.substr(0, found)).append(to);
    return result.append(text);
}

} // namespace zd
