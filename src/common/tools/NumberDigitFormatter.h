#pragma once

#include <string>

namespace zd {

/// Writes numbers in decimal, with leading zeros up to two, three or four digits.
struct NumberDigitFormatter {
    /// The shortest text that reads back as the number: "3", "2.5", "NaN".
    static std::string toText(double number);

    static std::string formatNumberToTens(double number) { return withZerosBelow(10, number); }
    static std::string formatNumberToHundreds(double number) { return withZerosBelow(100, number); }
    static std::string formatNumberToThousands(double number) { return withZerosBelow(1000, number); }

private:
    static std::string withZerosBelow(int limit, double number);
};

} // namespace zd
