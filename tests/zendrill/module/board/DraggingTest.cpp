/*
 * Plays the life of a tile: hover, press, drag, flight home, landing in the tray and removal from
 * it. The single tests pin exact frames and pixels, which hold because a stage of 1024 by 768 has
 * a scale of 1. The random test at the end mixes these actions with power-ups, marking and
 * disabling, and checks after every step that the board has neither doubled nor lost a tile.
 */
#include "platform/display/UpcomingPictures.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/board/BoardTest.h"

#include <random>
#include <set>

namespace zd {
namespace {

using namespace testing;
using DraggingTest = BoardTest;

TEST_F(DraggingTest, NothingCanBePickedUpUntilTheBoardIsEnabledOrOnceItIsCleared) {
    build();
    spell("C");
    EXPECT_EQ(tray().getCurWord(), "");

    board->enableTileLayer();
    press(centreOf('C'));
    moveTo(TRAY_END);
    // The board is cleared in the middle of a drag, so the release that follows finds no tile left
    // to drop.
    board->clearComponentData();
    release();
    EXPECT_EQ(tray().getCurWord(), "");
    EXPECT_EQ(board->numChildren() + activeLayer->numChildren(), 0u);
    EXPECT_FALSE(board->turnATileGold());
}

TEST_F(DraggingTest, OnlyTheRegularBuildShufflesTheLetters) {
    // Calls launch() and buildLayers() directly, because build() would select a final, which keeps
    // the order. The lower-case input also shows that the tiles carry capitals.
    launch();
    ZendrillVO::getInstance().letters = "catshidogenrump";
    buildLayers();
    EXPECT_NE(boardLetters(), LETTERS);
    EXPECT_THAT(boardLetters(), UnorderedElementsAreArray(LETTERS));
}

TEST_F(DraggingTest, ATileSwellsUnderThePointerAndShrinksBack) {
    start();
    const Tile& tile = *visibleTilesIn(*board).front();
    stage().pointerMove(centreOf('C'));
    runFrames(6);
    // The tile grows about its centre: at 1.1 its 110 by 120 pixels gain 11 and 12, so the corner
    // moves from {95, 130} by half of that to {89.5, 124}.
    EXPECT_EQ(tile.position(), (Point{89.5, 124}));
    EXPECT_DOUBLE_EQ(tile.scaleX(), 1.1);
    stage().pointerMove(OUTSIDE);
    runFrames(6);
    EXPECT_EQ(tile.globalBounds(), (Rect{95, 130, 110, 120}));
}

TEST_F(DraggingTest, ACopyFollowsThePointerOncePastTheThresholdAndFliesHomeWhenLetGo) {
    start();
    const Point grip = centreOf('C');
    press(grip);
    const TilePtr copy = board->curFloatingTile();
    EXPECT_EQ(boardLetters(), "-ATSHIDOGENRUMP");
    // A move of exactly 5 pixels is still a tap, and 5.1 starts the drag. That move only changes
    // the state; the next one takes the copy along.
    stage().pointerMove(grip + Point{5, 0});
    EXPECT_EQ(copy->state(), Tile::STATE_TAP);
    stage().pointerMove(grip + Point{5.1, 0});
    EXPECT_EQ(copy->state(), Tile::STATE_DRAGGING);
    EXPECT_EQ(copy->centre(), grip);
    stage().pointerMove(grip + Point{400, 0});
    EXPECT_EQ(copy->centre(), (grip + Point{400, 0}));

    release();
    EXPECT_EQ(copy->distance(), 400);
    // The direction is in degrees and points home, here straight to the left.
    EXPECT_EQ(copy->direction(), 180);
    // The flight takes six frames, and the splat comes with the landing on the sixth.
    runFrames(5);
    EXPECT_EQ(heard[TileLayer::MAKE_SPLATS], 0);
    runFrames(1);
    EXPECT_EQ(heard[TileLayer::MAKE_SPLATS], 1);
    EXPECT_EQ(boardLetters(), LETTERS);
    EXPECT_THAT(visibleTilesIn(*activeLayer), IsEmpty());
}

TEST_F(DraggingTest, ATapSplatsAtOnceAndAddsNothing) {
    start();
    click(centreOf('D'));
    EXPECT_EQ(heard[TileLayer::MAKE_SPLATS], 1);
    EXPECT_EQ(boardLetters(), LETTERS);
    EXPECT_EQ(tray().getCurWord(), "");
}

TEST_F(DraggingTest, ALetterGrowsBackAndCanBeTakenAgainMeanwhile) {
    start(1920, 1080, Device::TOUCH);
    const Tile& tile = *visibleTilesIn(*board).front();
    drag(centreOf('C'), at(TRAY_END));
    // The letter starts to grow again at 0.3 as soon as its copy is in the tray. No frame runs
    // before the second drag, so that one takes it while it is still small.
    EXPECT_DOUBLE_EQ(tile.scaleX(), 0.3);
    drag(centreOf('C'), at(TRAY_END));
    EXPECT_EQ(tray().getCurWord(), "CC");
    runFrames(60);
    EXPECT_EQ(boardLetters(), LETTERS);
    EXPECT_EQ(tile.position(), homeOf('C'));
    EXPECT_EQ(tile.scaleX(), 1);
}

TEST_F(DraggingTest, PressesAreIgnoredWhileATileFliesHome) {
    start();
    spell("AT");
    drag(centreOf('C'), {1000, 500});
    // A tile on the board, one in the tray and the flying copy itself are pressed in turn. No
    // frame runs in between, so the flight is still under way each time.
    for (const Point point : {centreOf('D'), tray().getAllTiles()[0]->centre(), board->curFloatingTile()->centre()}) {
        press(point);
        EXPECT_TRUE(board->curFloatingTile()->isTweeningHome());
        release();
    }
    runFrames(20);
    EXPECT_EQ(boardLetters(), LETTERS);
    EXPECT_EQ(tray().getCurWord(), "AT");
}

TEST_F(DraggingTest, ATileThrownFromTheTrayFliesOnAndAClearedOneDropsStraight) {
    start();
    spell("AT");
    const TilePtr thrown = tray().getAllTiles()[1];
    drag(thrown->centre(), {600, 400});
    EXPECT_EQ(tray().getCurWord(), "A");
    const double letGoAt = thrown->x();
    runFrames(1);
    const double speed = thrown->x() - letGoAt;
    EXPECT_GT(speed, 5);
    // A click on the flying tile must not catch it: after five frames it has gone five times the
    // first frame's way.
    click(thrown->centre());
    runFrames(4);
    EXPECT_NEAR(thrown->x(), letGoAt + 5 * speed, 0.001);
    runFrames(120);
    EXPECT_TRUE(thrown->isCleared());

    const TilePtr cleared = tray().getAllTiles()[0];
    clearTray();
    // The drop ends on the 23rd frame, below the stage's 768 pixels. The x of 345 is where a lone
    // tile rests in the tray, so it has not moved sideways.
    runFrames(22);
    EXPECT_FALSE(cleared->isCleared());
    runFrames(1);
    EXPECT_NEAR(cleared->x(), 345, 0.01);
    EXPECT_NEAR(cleared->y(), 893.9, 0.01);
    EXPECT_THAT(visibleTilesIn(*activeLayer), IsEmpty());
}

TEST_F(DraggingTest, AJudgementPlaysOnceAndGivesWayToTheTrayLook) {
    start();
    spell("A");
    const TilePtr tile = tray().getAllTiles()[0];
    EXPECT_EQ(tile->shownArt(), "TileA6");
    mark();
    runFrames(100);
    EXPECT_EQ(tile->shownArt(), "TileA12");
    // The second mark comes while the art of the first is still on show. By 150 frames later the
    // tile is at TileA4 and has not gone round again.
    mark();
    runFrames(145);
    EXPECT_EQ(tile->shownArt(), "TileA9");
    runFrames(5);
    EXPECT_EQ(tile->shownArt(), "TileA4");
}

TEST_F(DraggingTest, TheFramesThatATileCanShowNextAreAnnouncedAheadOfTheirUse) {
    start();
    // Taking pictures until none is left empties the queue. They are compared by pointer, so the
    // announced picture must be the very one that the ripper returns.
    std::set<BitmapDataPtr> announced;
    while (const BitmapDataPtr picture = UpcomingPictures::getInstance().takeNext()) announced.insert(picture);
    // The one after the resting frame, and those with which a picked up, marked or judged tile starts.
    for (const int frame : {2, 3, 4, 7, 10, 13, 14}) {
        const auto name = "TileC" + std::to_string(frame);
        EXPECT_TRUE(announced.contains(ripper->getFrameBitmapDataByIndex(ripper->retrieveFrameIndex(name)))) << name;
    }
}

class MonkeyTest : public BoardTest, public WithParamInterface<bool> {
protected:
    // Gives 0 to sides - 1, so sides must be above zero. The seed is constant, which makes a
    // failing run repeatable.
    int roll(int sides) { return static_cast<int>(_dice() % sides); }

    Point somewhere() {
        const std::vector<Tile*> loose = visibleTilesIn(*activeLayer);
        switch (roll(5)) {
        case 0: return {double(roll(1024)), double(roll(768))};
        case 1: return {25.0 + roll(760), 620};
        case 2: return loose.empty() ? OUTSIDE : loose[roll(static_cast<int>(loose.size()))]->centre();
        // Two rolls in five pick C, A, T or S, so presses crowd onto a few letters, among them A
        // and T, which the power-ups cover.
        default: return centreOf(LETTERS[roll(4)]);
        }
    }

    void doAnything() {
        switch (roll(20)) {
        case 0: return void(mark());
        case 1: return clearTray();
        case 2: return board->resetAllPowerups();
        case 3: return void(board->turnATileGold());
        case 4: return void(board->turnATileDiamond());
        // Enables the board two times in three, so that it is not disabled for most of a round.
        case 5: return roll(3) ? board->enableMe() : board->disableMe();
        case 6: return runFrames(roll(35));
        default: break;
        }
        switch (roll(5)) {
        case 0: return press(somewhere());
        case 1: return stage().pointerMove(somewhere());
        case 2: return moveTo(somewhere());
        // Lets go on the tray without having moved there first, as a quick flick does.
        case 3: return stage().pointerUp({25.0 + roll(760), 620});
        default: return release();
        }
    }

private:
    std::mt19937 _dice{7};
};

TEST_P(MonkeyTest, NothingStrandsATileOrLeavesAHoleInTheBoard) {
    start(1024, 768, GetParam() ? Device::TOUCH : Device::COMPUTER);
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        for (int step = 0; step < 40; ++step) {
            doAnything();
            ASSERT_THAT(boardLetters(), Not(HasSubstr("!")));
            // A hole is allowed only while a copy is in the hand or on its way.
            ASSERT_TRUE(board->curFloatingTile() || boardLetters().find('-') == std::string::npos) << boardLetters();
        }
        // Brings the board to rest before the stricter checks: it may have been left disabled, a
        // tile may still be held, and a pointer that stays on a tile would keep it swollen.
        board->enableMe();
        release();
        stage().pointerLeave();
        runFrames(120);

        ASSERT_FALSE(board->curFloatingTile() || board->curStageTile() || strandShows());
        for (const Tile* tile : visibleTilesIn(*board)) {
            ASSERT_EQ(tile->position(), tile->origPos());
            ASSERT_EQ(tile->scaleX(), 1);
        }
        std::vector<Tile*> inTray;
        for (const TilePtr& tile : tray().getAllTiles()) {
            ASSERT_TRUE(board->hitBox().contains(tile->globalBounds().centre()));
            inTray.push_back(tile.get());
        }
        // The layer for loose tiles may show just those in the tray; one more would be stranded
        // there.
        ASSERT_THAT(visibleTilesIn(*activeLayer), UnorderedElementsAreArray(inTray));
    }
    // Makes sure that the random play really took tiles and power-ups out of the tray, as the
    // checks above would otherwise prove little.
    EXPECT_GT(heard[TileLayer::REMOVE_TILE_FROM_WORD_HOLDER], 10);
    EXPECT_GT(heard[Tile::REMOVE_POWERUP_FROM_WORD_HOLDER], 10);
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByTouch, MonkeyTest, Bool());

} // namespace
} // namespace zd
