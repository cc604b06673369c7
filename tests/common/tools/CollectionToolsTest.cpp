/*
 * Checks the small tools for lists, random numbers, rounding, units and identifiers against worked
 * values. Where chance is involved, alwaysDraw() fixes the random source, with 0 and 0.999 as the
 * two ends of its range, so that there is just one right result.
 */
#include "common/tools/DictionaryTool.h"
#include "common/tools/GUIDTool.h"
#include "common/tools/MathConvertor.h"
#include "common/tools/VectorTool.h"
#include "platform/time/Random.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

using Collections = PlatformTest;
using Arithmetic = PlatformTest;

// The source stays in place for later draws until it is set again.
void alwaysDraw(double value) {
    Random::getInstance().setSource([value] { return value; });
}

TEST_F(Collections, TheShuffleDrawsEachPartnerFromTheWholeList) {
    alwaysDraw(0);
    // Swapping each position in turn with index 0 gives abcd, bacd, cabd, dabc. If partners came
    // only from the part not yet passed, a draw of 0 would change nothing.
    EXPECT_EQ(ArrayTool::duplicateThenRandomise(std::string("abcd")), "dabc");
    alwaysDraw(0.999);
    // 0.999 times 4 is 3.996, cut to index 3, the last letter.
    EXPECT_EQ(ArrayTool::chooseRandomElement(std::string("abcd")), 'd');
    EXPECT_EQ(ArrayTool::chooseRandomElement(std::string()), std::nullopt);
}

TEST_F(Collections, TheShuffleWithoutFixedPointsEndsEvenWhenThereIsNoSuchOrder) {
    for (int round = 0; round < 20; ++round) {
        std::string even = "aabb", lopsided = "aab";
        // In "aabb" only bbaa puts no letter where the same one stood. In "aab" two a's would have
        // to share the last place, so the search must give up and just keep the letters.
        EXPECT_EQ(ArrayTool::randomiseNoOriginalIndexes(even), "bbaa");
        EXPECT_THAT(VectorTool::randomiseNoOriginalIndexes(lopsided), testing::UnorderedElementsAre('a', 'a', 'b'));
    }
}

TEST_F(Collections, ListsAreSearchedAndRidOfDuplicates) {
    std::vector<std::string> words{"a", "a", "c", "a", "e", "c"};
    ArrayTool::removeDuplicates(words);
    EXPECT_THAT(words, testing::ElementsAre("a", "c", "e"));
    // The words lie before, between, on and after the entries, and both searches must agree on
    // each.
    for (const char* word : {"", "a", "b", "c", "e", "f"})
        EXPECT_EQ(ArrayTool::checkForMatchViaBinarySearch(words, word), ArrayTool::checkForMatch(word, words)) << word;
    // Bounds outside the list are allowed here, while a range that stops before index 2 does not
    // find "e".
    EXPECT_EQ(ArrayTool::binarySearch(words, "e", -4, 40), 2);
    EXPECT_EQ(ArrayTool::binarySearch(words, "e", 0, 1), -1);
    EXPECT_EQ(VectorTool::fromArray(words), words);
    VectorTool::clearOutVector(words);
    EXPECT_FALSE(ArrayTool::checkForMatchViaBinarySearch(words, "a"));

    // A key without a value counts as empty, but a value of 0 does not.
    std::map<int, std::optional<int>> map{{1, std::nullopt}};
    EXPECT_TRUE(DictionaryTool::isEmptyDictionary(map));
    map[2] = 0;
    EXPECT_FALSE(DictionaryTool::isEmptyDictionary(map));
}

TEST_F(Arithmetic, RandomNumbersReachBothBounds) {
    alwaysDraw(0);
    EXPECT_EQ(MathTools::randomNumber(-5, 10), -5);
    EXPECT_FALSE(MathTools::wasRandomNumChosen(3));
    alwaysDraw(0.999);
    // There are 16 numbers from -5 to 10; 0.999 times 16 is 15.98, cut to 15, and -5 + 15 is 10.
    EXPECT_EQ(MathTools::randomNumber(-5, 10), 10);
    EXPECT_TRUE(MathTools::wasRandomNumChosen(3));
}

TEST_F(Arithmetic, HalvesGoUpAndDecimalsAreCut) {
    EXPECT_EQ(MathTools::roundToNearest(5, 12.5), 15);
    // -12.5 / 5 is -2.5, and the half goes up to -2, not away from zero.
    EXPECT_EQ(MathTools::roundToNearest(5, -12.5), -10);
    EXPECT_EQ(MathTools::roundToTwoDecimals(-1.337), -1.33);
    EXPECT_EQ(MathTools::roundToOneDecimal(1.99), 1.9);
    EXPECT_EQ(MathTools::roundToThreeDecimals(1.9999), 1.999);
    // 0.29 times 100 is slightly below 29 in binary floating point, so cutting gives 28.
    EXPECT_EQ(MathTools::roundToTwoDecimals(0.29), 0.28);
    EXPECT_TRUE(MathTools::inRange(5, 5, 10));
    // The last argument leaves the bounds out, so 5 is no longer in range.
    EXPECT_FALSE(MathTools::inRange(5, 5, 10, false));
}

TEST_F(Arithmetic, UnitsAreConvertedBothWays) {
    EXPECT_NEAR(MathConvertor::degreesToRadians(90), 1.570796, 1e-6);
    EXPECT_NEAR(MathConvertor::radiansToDegrees(1), 57.29578, 1e-5);
    EXPECT_NEAR(MathConvertor::poundsToKilos(14), 6.3503, 1e-4);
    EXPECT_NEAR(MathConvertor::kilosToPounds(6.3503), 14, 1e-4);
    EXPECT_NEAR(MathConvertor::inchesToCm(12), 30.48, 1e-4);
    EXPECT_NEAR(MathConvertor::cmToInches(30.48), 12, 1e-4);
    EXPECT_EQ(MathConvertor::minutesToMilliseconds(4), 240'000);
}

TEST_F(Arithmetic, IdentifiersOfTheSameInstantDiffer) {
    const std::string first = GUIDTool::create();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    // Both are made straight after one another, so the time alone must not determine them.
    EXPECT_NE(GUIDTool::create(), first);
}

} // namespace

} // namespace zd
