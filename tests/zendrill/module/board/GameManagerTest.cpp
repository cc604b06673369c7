/*
 * Checks how a word becomes points and how the game's clock runs. Words are dragged into the tray
 * and marked, and the record that comes back is compared field by field, while the totals are read
 * from the game manager. The clock tests need frames, because the game's state is updated once a
 * frame.
 */
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/board/BoardTest.h"

namespace zd {
namespace {

using namespace testing;

class GameManagerTest : public BoardTest {
protected:
    // Clears the tray before the word and not after it, so the marked word can still be read
    // there. value() throws if nothing was marked.
    MarkRecord play(std::string_view word, double combo = 1) {
        clearTray();
        spell(word);
        return mark(combo).value();
    }
};

TEST_F(GameManagerTest, EachKindOfWordIsJudgedAndCounted) {
    start();
    EXPECT_FALSE(mark());

    // A duplicate or an invalid word scores 0 and counts as a failed attempt, every time. A
    // blocked word scores 0 too, but is not counted as failed, and its repeat is no duplicate.
    const struct {
        const char* word;
        bool valid, duplicate, blocked;
        int points, failedSoFar;
    } marks[] = {{"CAT", true, false, false, 7, 0},  {"CAT", true, true, false, 0, 1},
                 {"TCA", false, false, false, 0, 2}, {"TCA", false, false, false, 0, 3},
                 {"SHIT", true, false, true, 0, 3},  {"SHIT", true, false, true, 0, 3},
                 {"DOG", true, false, false, 8, 3}};
    for (const auto& expected : marks) {
        EXPECT_THAT(play(expected.word), FieldsAre(expected.word, expected.valid, expected.duplicate, expected.blocked,
                                                   expected.points, 1, false, false, false));
        EXPECT_EQ(game->failedAttemps(), expected.failedSoFar);
    }
    EXPECT_EQ(game->score(), 15);
    EXPECT_THAT(game->madeWords(), ElementsAre("CAT", "DOG"));
    EXPECT_THAT(game->invalidWords(), ElementsAre("TCA", "TCA"));
    EXPECT_EQ(tray().getCurWord(), "DOG");
}

TEST_F(GameManagerTest, EachMultiplierIsCutBeforeTheNext) {
    start();
    // CAT is worth 7, and 7 x 1.5 = 10.5 is cut to 10. ACT has the same letters, and gold makes
    // ten times the cut 10, so 100 and not 105.
    EXPECT_EQ(play("CAT", 1.5).points, 10);
    board->turnATileGold();
    EXPECT_THAT(play("ACT", 1.5), FieldsAre("ACT", true, false, false, 100, 1.5, true, false, true));
    board->turnATileDiamond();
    EXPECT_THAT(play("CUT"), FieldsAre("CUT", true, false, false, 160, 1, false, true, true));

    ZendrillVO::getInstance().grandFinalistHandicapMultiplier = 2.13;
    EXPECT_EQ(play("MAT").points, 14);
    // The handicap counts in a final but not in this build.
    ZendrillVO::getInstance().setBuildType(ZendrillVO::SHOWCASE_BUILD);
    EXPECT_EQ(play("PAT").points, 7);
}

TEST_F(GameManagerTest, TheClockRunsFromTheStartToTheGamesLength) {
    ZendrillVO::getInstance().setGameLength(3);
    build();
    // Two seconds before the start must not count. Half a second after it there is no time to show
    // yet.
    runFor(Seconds(2));
    game->startGame();
    runFor(Seconds(0.5));
    EXPECT_FALSE(game->getTime());
    game->startGame();
    EXPECT_THAT(console, HasSubstr("Game has already been started"));

    runFor(Seconds(2));
    // Two and a half seconds have passed since the first start, so one whole second of three is
    // left.
    EXPECT_EQ(game->getTime(), "00:01");
    EXPECT_FALSE(game->isGameOver());
    runFor(Seconds(3));
    EXPECT_EQ(game->getTime(), "00:00");
    // Five and a half seconds have passed, but the elapsed time stops at the game's length.
    EXPECT_EQ(game->getTimeElapsed(), 3);
    EXPECT_TRUE(game->isGameOver());
}

TEST_F(GameManagerTest, AfterTheGameTheTrayIsNoLongerLaidOut) {
    start();
    game->gameOver();
    const TilePtr tile = tray().addTile(GameManager::buildFloatingTile('q', ripper, {10, 20}));
    runFrames(10);
    EXPECT_EQ(tray().getCurWord(), "Q");
    EXPECT_EQ(tile->position(), (Point{10, 20}));
}

} // namespace
} // namespace zd
