/*
 * Checks the letter sets of a game: fifteen letters from three groups, drawn at random or stored
 * for the final. One test draws many sets and looks for the rules that each must keep, one
 * replaces the random source so that the order can be foretold, and the last reads the stored
 * sets.
 */
#include "platform/time/Random.h"
#include "support/PlatformTest.h"
#include "zendrill/rules/LetterGenerator.h"
#include "zendrill/rules/ZDGrandFinalConsts.h"

#include <set>

namespace zd {
namespace {

using namespace testing;
using LettersTest = PlatformTest;

TEST_F(LettersTest, ASetHasFifteenDifferentLettersByGroupAndAUBringsAQ) {
    std::set<char> everDrawn;
    for (int game = 0; game < 300; ++game) {
        const std::string letters = LetterGenerator::generateLetters();
        ASSERT_THAT(letters, MatchesRegex("[AEIOU]{4}[LNRSTDGBCMP]{8}[FHVWYKJXQZ]{3}"));
        ASSERT_THAT(std::set(letters.begin(), letters.end()), SizeIs(15)) << letters;
        // The regex puts four vowels and eight consonants first, so index 12 is where the last
        // group starts, and a set with a U must have its Q exactly there.
        ASSERT_TRUE(letters.find('U') == std::string::npos || letters[12] == 'Q') << letters;
        everDrawn.insert(letters.begin(), letters.end());
    }
    EXPECT_THAT(everDrawn, SizeIs(26));
}

TEST_F(LettersTest, LettersComeInTheOrderDrawn) {
    Random::getInstance().setSource([] { return 0.0; });
    EXPECT_EQ(LetterGenerator::generateLetters(), "AEIOLNRSTDGBFHV");
    // A draw near the top of the range takes the last letters first: U comes at once and forces
    // the Q, and only then follow Z and X.
    Random::getInstance().setSource([] { return 0.999; });
    EXPECT_THAT(LetterGenerator::generateLettersAr(),
                ElementsAre("U", "O", "I", "E", "P", "M", "C", "B", "G", "D", "T", "S", "Q", "Z", "X"));
}

TEST_F(LettersTest, TheFinalKnowsOnlyItsOwnRoundsAndGames) {
    EXPECT_EQ(ZDGrandFinalConsts::retrieveLetters("Grand Final", 1), "UQYEGMZCTOLISBP");
    EXPECT_EQ(ZDGrandFinalConsts::retrieveLetters("Semi-Final 1", 0), "SQJCMEVDNPGIAUL");
    EXPECT_THAT(ZDGrandFinalConsts::retrieveGoldOrder("Semi-Final 2", 2),
                Optional(ElementsAre(9, 2, 13, 14, 3, 1, 3, 0, 9, 6, 1, 2, 14, 13, 4)));

    const std::pair<const char*, std::optional<int>> unknown[] = {
        {"Final", 0}, {"Grand Final", 3}, {"Grand Final", -1}, {"Grand Final", std::nullopt}};
    for (const auto& [round, game] : unknown) {
        EXPECT_FALSE(ZDGrandFinalConsts::retrieveLetters(round, game));
        EXPECT_FALSE(ZDGrandFinalConsts::retrieveGoldOrder(round, game));
    }
}

} // namespace
} // namespace zd
