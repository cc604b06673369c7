/*
 * Exercises the shared game record: its build type, length, rotating indexes, integrity sum,
 * results, log and reset. Some of its getters advance a counter, so the order and number of calls
 * matter in these tests. The integrity sum also reads its constants from the shared configuration.
 */
#include "zendrill/model/ZendrillVO.h"

#include "common/tools/QLJson.h"
#include "support/ModelTest.h"
#include "zendrill/model/ZDConfig.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ZendrillVOTest : public ModelTest {
protected:
    ZendrillVO& game = ZendrillVO::getInstance();
};

TEST_F(ZendrillVOTest, OnlyTheFourBuildTypesAreAccepted) {
    EXPECT_TRUE(game.isRegularBuild());
    game.setBuildType("Showcase");
    // The comparison is exact, so this is logged as invalid and the build type stays Showcase.
    game.setBuildType("grand final");
    EXPECT_TRUE(game.isShowcaseBuild());
    EXPECT_FALSE(game.isRegularBuild() || game.isGrandFinalBuild() || game.isLiveTVBuild());
    EXPECT_THAT(console, testing::HasSubstr("Attempted to set an invalid Zendrill Build Type: grand final"));
}

TEST_F(ZendrillVOTest, AGameLengthBelowOneIsThreeMinutes) {
    // Lengths are in seconds: 1 is the lowest kept, while 0 and -5 both turn into 180.
    for (const auto& [given, length] : {std::pair{1, 1}, {240, 240}, {0, 180}, {-5, 180}}) {
        game.setGameLength(given);
        EXPECT_EQ(game.gameLength(), length);
    }
}

TEST_F(ZendrillVOTest, TheLiveSetsAndTheGoldOrderGoRound) {
    // Reading moves the index on, and after 4 it returns to 0, giving a round of five.
    for (const int index : {1, 2, 3, 4, 0, 1}) EXPECT_EQ(game.liveTVGameIndex(), index);

    // With no order set there is no next index, which differs from index 0.
    EXPECT_EQ(game.retrieveNextGoldIndex(), std::nullopt);
    game.grandFinalOrigGoldOrderAr = {4, 0, 9};
    for (const int index : {4, 0, 9, 4}) EXPECT_EQ(game.retrieveNextGoldIndex(), index);
    // Two calls have been used up again after the wrap, so without the reset the next index would
    // be 0 and not 4.
    game.resetModifiedGoldOrderAr();
    EXPECT_EQ(game.retrieveNextGoldIndex(), 4);
}

TEST_F(ZendrillVOTest, TheIntegritySumWrapsRoundInThirtyTwoBits) {
    // A reference to the shared constants, so the later change of factor reaches the game.
    IntegrityConstants& integrity = ZDConfig::getInstance().integrity = {.factor = 7, .addend = 100};
    EXPECT_EQ(game.meaningOfLife(), 100);
    game.addScore(3);
    game.addScore(5);
    // (3 + 5) * 7 + 100 = 156.
    EXPECT_EQ(game.meaningOfLife(), 156);
    integrity.factor = 0x10000000;
    // 8 * 0x10000000 is 0x80000000, and adding 100 gives 0x80000064. Read as a signed 32-bit
    // number that is -2147483648 + 100.
    EXPECT_EQ(game.meaningOfLife(), -2147483548);
}

TEST_F(ZendrillVOTest, TheResultsAreCleanedAndTheLogTakesTheServersForm) {
    game.populateGameOverData({}, {"CAT!", "DOG", "CAT!", "cat"}, 22);
    // Words come out in lower case and without the mark. Four go in and three come out, yet "cat"
    // is there twice, so the list must not be taken for a set.
    EXPECT_THAT(game.validWords(), ElementsAre("cat", "dog", "cat"));
    EXPECT_THAT(game.invalidWords(), IsEmpty());

    EXPECT_EQ(QLJson::stringify(gameLogToJson(game.gameLog())), "[]");
    game.pushToLog(WordLogEntry{"cat", 1, 4});
    game.pushToLog(PowerUpLogEntry{PowerUpLogEntry::Kind::DIAMOND, 'q'});
    game.pushToLog(WordLogEntry{"dog", 1.5, 9});
    // Entries keep the order in which they were pushed, and a whole multiplier is written as 1,
    // not 1.0. A power-up has its own keys and no time.
    EXPECT_EQ(QLJson::stringify(gameLogToJson(game.gameLog())),
              R"([{"w":"cat","c":1,"t":4},{"e":"d","l":"q"},{"w":"dog","c":1.5,"t":9}])");
}

TEST_F(ZendrillVOTest, NothingOfAGameOutlivesTheResetButTheSettingsAndCountersDo) {
    game.setGameLength(60);
    game.incrementPracticeCount();
    // Called for its side effect: it moves the counter to 1, so the read after the reset has to
    // give 2.
    game.liveTVGameIndex();
    game.practiceMode = game.madeItToEndView = game.loginDetailsArePrepopulated = true;
    game.letters = game.prepopulatedPassword = "ABC";
    game.gameId = 5;
    game.createChallenge(7, 8);
    game.pushToLog(WordLogEntry{"cat"});
    game.incrementGoldTilesEarned();
    game.populateGameOverData({"X"}, {"CAT"}, 7);

    game.resetVO();
    EXPECT_FALSE(game.practiceMode || game.madeItToEndView || game.loginDetailsArePrepopulated ||
                 game.challengeMode() || game.gameId);
    EXPECT_EQ(game.letters + game.prepopulatedPassword, "");
    // Summed so that one check covers all four; any of them left over from the values above would
    // make it positive.
    EXPECT_EQ(game.buddyId() + game.challengeId() + game.goldTilesEarned() + game.points(), 0);
    EXPECT_TRUE(game.gameLog().empty() && game.validWords().empty());
    EXPECT_EQ(game.gameLength(), 60);
    EXPECT_EQ(game.practiceCount(), 1);
    EXPECT_EQ(game.liveTVGameIndex(), 2);
}

} // namespace
} // namespace zd
