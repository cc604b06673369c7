/*
 * Draws letters group by group without putting any back, so that no letter comes twice in a game:
 * 4 + 8 + 3 = 15.
 */
#include "zendrill/rules/LetterGenerator.h"

#include "common/tools/MathTools.h"

namespace zd {
namespace {

constexpr const char* VOWELS = "AEIOU";
constexpr const char* REGULAR_CONSONANTS = "LNRSTDGBCMP";
constexpr const char* IRREGULAR_CONSONANTS = "FHVWYKJXQZ";

// Erases from its own copy of the group. The count must not exceed the group's size, or there
// would be nothing left to index.
std::string draw(std::string group, int count) {
    std::string drawn;
    while (count-- > 0) {
        const int index = MathTools::randomNumber(0, static_cast<int>(group.size()) - 1);
        drawn += group[index];
        group.erase(index, 1);
    }
    return drawn;
}

} // namespace

std::string LetterGenerator::generateLetters() {
    std::string letters = draw(VOWELS, NUM_OF_VOWELS);
    letters += draw(REGULAR_CONSONANTS, NUM_OF_REGULAR);

    std::string irregular = IRREGULAR_CONSONANTS;
    if (letters.find('U') == std::string::npos) return letters + draw(irregular, NUM_OF_IRREGULAR);
    // The Q that comes with a U fills one irregular place and must not be drawn again. Without a
    // U, Q can still turn up by chance.
    irregular.erase(irregular.find('Q'), 1);
    return letters + 'Q' + draw(irregular, NUM_OF_IRREGULAR - 1);
}

std::vector<std::string> LetterGenerator::generateLettersAr() {
    std::vector<std::string> letters;
    for (const char letter : generateLetters()) letters.emplace_back(1, letter);
    return letters;
}

} // namespace zd
