/*
 * Holds the English words from which the conversions build their text. Words up to nineteen are
 * looked up whole, while 20 to 99 join a tens word and a unit with a hyphen. Larger numbers put a
 * count before a scale word. A change to a constant therefore shows in every number that contains
 * it.
 */
#pragma once

#include <string>
#include <string_view>

namespace zd {

/// Numbers as English words.
struct NumberToWordConvertor {
    // Neither conversion gives this word: 0 comes out as the digit from convertToWordForSentence
    // and as empty text from convertToWholeWord.
    static constexpr std::string_view ZERO = "zero";
    static constexpr std::string_view ONE = "one";
    static constexpr std::string_view TWO = "two";
    static constexpr std::string_view THREE = "three";
    static constexpr std::string_view FOUR = "four";
    static constexpr std::string_view FIVE = "five";
    static constexpr std::string_view SIX = "six";
    static constexpr std::string_view SEVEN = "seven";
    static constexpr std::string_view EIGHT = "eight";
    static constexpr std::string_view NINE = "nine";
    static constexpr std::string_view TEN = "ten";
    static constexpr std::string_view ELEVEN = "eleven";
    static constexpr std::string_view TWELVE = "twelve";
    static constexpr std::string_view THIRTEEN = "thirteen";
    static constexpr std::string_view FOURTEEN = "fourteen";
    static constexpr std::string_view FIFTEEN = "fifteen";
    static constexpr std::string_view SIXTEEN = "sixteen";
    static constexpr std::string_view SEVENTEEN = "seventeen";
    static constexpr std::string_view EIGHTEEN = "eighteen";
    // The last number with a word of its own. From 20 on, the text is put together from parts.
    static constexpr std::string_view NINETEEN = "nineteen";
    static constexpr std::string_view TWENTY = "twenty";
    static constexpr std::string_view THIRTY = "thirty";
    static constexpr std::string_view FORTY = "forty";
    static constexpr std::string_view FIFTY = "fifty";
    static constexpr std::string_view SIXTY = "sixty";
    static constexpr std::string_view SEVENTY = "seventy";
    static constexpr std::string_view EIGHTY = "eighty";
    static constexpr std::string_view NINETY = "ninety";
    // The scale words start with a capital, unlike the others, and go into the text as they stand.
    static constexpr std::string_view HUNDRED = "Hundred";
    static constexpr std::string_view THOUSAND = "Thousand";
    static constexpr std::string_view MILLION = "Million";

    /// A word for 1 to 9, and digits for any other number.
    static std::string convertToWordForSentence(double number);
    /// "three Hundred and forty-two". The text is empty for 0 and below.
    static std::string convertToWholeWord(int number);
};

} // namespace zd
