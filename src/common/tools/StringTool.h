#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// Cleans, shortens and tests UTF-8 texts. Letters and digits are those of ASCII; lengths count characters.
struct StringTool {
    static std::vector<std::string> generateCleanWordsArray(std::string_view sentence);
    static std::string convertToLowerCaseAndRemovePunctuationFromStartAndEnd(std::string_view text);
    /// Also removes every line feed within the text.
    static std::string removePunctuationFromStartAndEnd(std::string_view text);
    static std::string removePunctuationFromEndOfString(std::string_view text);
    static std::string replaceMultipleSpacesWithSingleSpace(std::string_view text);
    static std::string convertHTMLCodesBackToString(std::string_view text);
    /// Blanks the word's first occurrence, if any, with underscores. Every word of the result has a space after it.
    static std::string censorWordFromSentence(std::string_view sentence, std::string_view word);
    /// A longer text is cut so that with three dots it is `maxLength` long.
    static std::string truncateWord(std::string_view text, int maxLength);

    static bool isSpeakerAllowedForThisWord(std::string_view word) { return !isStringJustPunctuation(word); }
    static bool isStringJustPunctuation(std::string_view word);
    static bool isStringJustWhitespace(std::string_view text);
    static bool isStringNullOrJustWhiteSpace(std::optional<std::string_view> text) {
        return !text || isStringJustWhitespace(*text);
    }
    /// Only lower-case addresses pass.
    static bool isValidEmail(std::string_view text);
    static bool containsWhiteSpace(std::string_view text);
    static bool containsADigit(std::string_view text);
    /// True for 1 to 45 digits.
    static bool containsOnlyDigits(std::string_view text);

    static bool isLetterOrDigit(char character);
    static int length(std::string_view text);
    /// These change the letters of ASCII only.
    static std::string toLowerCase(std::string_view text);
    static std::string toUpperCase(std::string_view text);
    /// Removes the white space at both ends.
    static std::string trim(std::string_view text);
    /// Removes every white space character, inside the text as well.
    static std::string removeWhiteSpace(std::string_view text);
    /// Splits at every separator, so there is always one piece more than there are separators.
    static std::vector<std::string> split(std::string_view text, char separator);
    static std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
};

} // namespace zd
