/*
 * Checks how the tray lays out its tiles, where it opens a gap for a carried one and where that
 * tile lands. The expected numbers come from a tile of 110 by 120 pixels, a step of 120 and a row
 * at most 660 wide. The gap follows the pointer frame by frame and depends on its earlier place,
 * so the order of moves matters.
 */
#include "zendrill/module/board/BoardTest.h"

namespace zd {
namespace {

using namespace testing;

class WordHolderTest : public BoardTest {
protected:
    /// Where the tiles come to rest.
    std::vector<long> lefts() {
        // Waits until the tiles have finished sliding; rounding removes what little is left of the
        // way.
        runFrames(50);
        std::vector<long> lefts;
        for (const TilePtr& tile : tray().getAllTiles()) lefts.push_back(std::lround(tile->x()));
        return lefts;
    }
};

TEST_F(WordHolderTest, TheRowIsCentredAndShrinksWhenItNoLongerFits) {
    start();
    spell("C");
    EXPECT_THAT(lefts(), ElementsAre(345));
    EXPECT_NEAR(tray().getAllTiles()[0]->y(), 565, 0.01);
    spell("AT");
    EXPECT_THAT(lefts(), ElementsAre(225, 345, 465));
    spell("SUP");
    EXPECT_THAT(lefts(), ElementsAre(75, 185, 295, 405, 515, 625));
    // Six steps of 120 make 720, which is more than 660, so the tiles shrink and the step becomes
    // 110. The smaller tile is 110 high and sits 5 pixels lower, which keeps the middle of the row
    // at 625.
    EXPECT_NEAR(tray().getAllTiles()[0]->scaleX(), 660.0 / 720, 0.001);
    EXPECT_NEAR(tray().getAllTiles()[0]->y(), 570, 0.01);
}

TEST_F(WordHolderTest, TheGapLagsBehindThePointerInBothDirections) {
    start();
    spell("CAT");
    press(centreOf('S'));
    moveTo({100, 500});
    // With the carried tile there are four places, at 165, 285, 405 and 525. Each list leaves out
    // the one where the gap is.
    const std::vector<long> first{285, 405, 525}, second{165, 405, 525}, third{165, 285, 525}, last{165, 285, 405};
    const std::pair<double, std::vector<long>> sweep[] = {
        {164, last}, {165, first}, {344, first}, {345, second}, {464, second}, {465, third}, {524, third},
        {525, last}, {524, third}, {345, third}, {344, second}, {225, second}, {224, first}, {100, first}};
    // Each step starts from the gap that the last one left. At 345 the gap is second on the way
    // right but third on the way back, as it moves left only below 345.
    for (const auto& [x, expected] : sweep) {
        stage().pointerMove({x, 620});
        EXPECT_EQ(lefts(), expected) << x;
    }
    moveTo(OUTSIDE);
    EXPECT_THAT(lefts(), ElementsAre(225, 345, 465));
}

TEST_F(WordHolderTest, ATileLandsInTheGapOnShowFromWhicheverSideItComes) {
    start();
    // Ten letters and the carried one give steps of 660 / 11 = 60 from 75 on. The first tile that
    // is not at its step marks the gap; if all are, the gap is at the end.
    spell("CATHIDOGEN");
    for (const Point entry : {Point{100, 620}, TRAY_END}) {
        for (double x = 110; x < 740; x += 47) {
            press(centreOf('S'));
            moveTo(entry);
            moveTo({x, 620});
            const std::vector<long> row = lefts();
            size_t gap = 0;
            while (gap < row.size() && row[gap] == long(75 + 60 * gap)) ++gap;
            release();
            ASSERT_EQ(tray().getCurWord().find('S'), gap) << x << " from " << entry.x;
            runFrames(30);
            // Throws the S out again, so that each round starts with the same ten letters.
            drag(tray().getAllTiles()[gap]->globalBounds().centre(), OUTSIDE);
        }
    }
}

TEST_F(WordHolderTest, AFlickThatOpensNoGapLandsWhereTheTileLies) {
    start();
    spell("CAT");
    press(centreOf('S'));
    // No frame runs between press and release, so the tray has opened no gap. At 300 the tile lies
    // between the centres of C at 280 and A at 400.
    stage().pointerUp({300, 620});
    EXPECT_EQ(tray().getCurWord(), "CSAT");
}

TEST_F(WordHolderTest, ATapOnATrayTileLeavesTheWordAsItIs) {
    start();
    spell("CAT");
    // With 0 the tile is let go before any frame; with 5 the tray has had time to react to the
    // held tile.
    for (const int framesHeld : {0, 5}) {
        for (double x = 230; x < 570; x += 20) {
            press({x, 620});
            runFrames(framesHeld);
            release();
            ASSERT_EQ(tray().getCurWord(), "CAT") << x;
            runFrames(50);
        }
    }
}

TEST_F(WordHolderTest, ATileFromACrowdedTrayIsHeldByItsCentreAndCanBeMovedAlong) {
    start();
    spell("CATSHIDOGENRUMP");
    const TilePtr last = tray().getAllTiles().back();
    press(last->globalBounds().centre());
    // The tile is shrunk in the crowded row, yet its centre must stay under the pointer when it is
    // picked up.
    EXPECT_NEAR((last->globalBounds().centre() - stage().pointer()).length(), 0, 0.001);
    moveTo(TRAY_START);
    release();
    EXPECT_EQ(tray().getCurWord(), "PCATSHIDOGENRUM");
}

} // namespace
} // namespace zd
