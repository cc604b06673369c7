/*
 * Spells whole numbers by splitting off the largest scale and recursing on both parts.
 */
#include "common/tools/NumberToWordConvertor.h"

#include "common/tools/NumberDigitFormatter.h"
#include "platform/core/Numbers.h"

namespace zd {

std::string NumberToWordConvertor::convertToWordForSentence(double number) {
    const int whole = toInt(number);
    // The equality turns away fractions: 2.5 becomes 2, which differs, so it is written in digits.
    return whole == number && whole >= 1 && whole <= 9 ? convertToWholeWord(whole)
                                                       : NumberDigitFormatter::toText(number);
}

// 342 splits into 3 and 42, giving "three Hundred" and then "forty-two". 12345 gives "twelve
// Thousand and three Hundred and forty-five".
std::string NumberToWordConvertor::convertToWholeWord(int number) {
    static constexpr std::string_view UNITS[] = {"",       ONE,     TWO,     THREE,     FOUR,     FIVE,    SIX,
                                                 SEVEN,    EIGHT,   NINE,    TEN,       ELEVEN,   TWELVE,  THIRTEEN,
                                                 FOURTEEN, FIFTEEN, SIXTEEN, SEVENTEEN, EIGHTEEN, NINETEEN};
    // The index is the tens digit, so the first two entries keep the rest in place.
    static constexpr std::string_view TENS[] = {"", TEN, TWENTY, THIRTY, FORTY, FIFTY, SIXTY, SEVENTY, EIGHTY, NINETY};
    // The order must fall. With 100 first, 5000 would come out as "fifty Hundred".
    static constexpr std::pair<int, std::string_view> SCALES[] = {
        {1'000'000, MILLION}, {1000, THOUSAND}, {100, HUNDRED}};

    if (number <= 0) return "";
    if (number < 20) return std::string(UNITS[number]);
    for (const auto& [scale, word] : SCALES) {
        if (number < scale) continue;
        const std::string start = convertToWholeWord(number / scale) + " " + std::string(word);
        const int rest = number % scale;
        if (rest == 0) return start;
        return start + (scale > 100 && rest < 100 ? " and  " : " and ") + convertToWholeWord(rest);
    }
    // Only 20 to 99 get this far, which keeps the index within the table.
    const std::string tens(TENS[number / 10]);
    return number % 10 == 0 ? tens : tens + "-" + convertToWholeWord(number % 10);
}

} // namespace zd
