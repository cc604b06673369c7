/*
 * Follows gold and diamond tiles through their life: covering a letter, being dragged, counting in
 * a word, exploding and being used again. Since a power-up is reused, each way in which it can end
 * must leave nothing behind in the hand, the tray or the loose layer. Several tests end a power-up
 * at an awkward moment and then share one check that the next gold works.
 */
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/board/BoardTest.h"

namespace zd {
namespace {

using namespace testing;

class PowerupTest : public BoardTest {
protected:
    // The power-up on A shows as a lower-case letter.
    static constexpr std::string_view WITH_POWERUP_ON_A = "CaTSHIDOGENRUMP";
    // Run in full, this takes a test past the explosion; one frame fewer leaves it in the last
    // moments of it.
    static constexpr int EXPLOSION_FRAMES = 30;

    PowerupTest() { start(); }

    // Looks at direct children only and skips those that are hidden or have no art.
    static std::vector<std::string> artShownIn(const Sprite& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent.children())
            if (child->visible() && child->shownArt()) names.push_back(*child->shownArt());
        return names;
    }

    // Expects that the gold on A has just been ended. The order then gives T, whose overlay is
    // number 20 as the 20th letter, and the word AT proves that it can be carried and counted.
    void expectGoldToBeReusable() {
        EXPECT_FALSE(board->curFloatingTile() || board->curStageTile() || strandShows());
        runFrames(EXPLOSION_FRAMES);
        EXPECT_EQ(boardLetters(), LETTERS);
        EXPECT_THAT(visibleTilesIn(*activeLayer), IsEmpty());

        EXPECT_EQ(board->turnATileGold(), 'T');
        EXPECT_THAT(artShownIn(*visibleTilesIn(*board).back()),
                    ElementsAre(StartsWith("GoldTileGlow"), "PowerupLetters20", StartsWith("TileSparkle")));
        spell("AT");
        EXPECT_EQ(tray().getCurWord(), "AT");
        EXPECT_TRUE(tray().hasGoldTile());
    }
};

TEST_F(PowerupTest, InAFinalPowerupsFollowTheGoldOrderAndWithoutOneGoAnywhere) {
    EXPECT_EQ(board->turnATileGold(), 'A');
    EXPECT_EQ(boardLetters(), WITH_POWERUP_ON_A);
    // A second power-up takes the place of the first, so A is a plain letter again. After T the
    // order starts anew with A.
    EXPECT_EQ(board->turnATileDiamond(), 'T');
    EXPECT_EQ(boardLetters(), "CAtSHIDOGENRUMP");
    EXPECT_EQ(board->turnATileGold(), 'A');
    board->resetAllPowerups();

    ZendrillVO::getInstance().grandFinalOrigGoldOrderAr.clear();
    ZendrillVO::getInstance().resetModifiedGoldOrderAr();
    const auto letter = board->turnATileGold();
    ASSERT_TRUE(letter);
    EXPECT_THAT(LETTERS, Contains(*letter));
    EXPECT_NE(boardLetters(), LETTERS);
}

TEST_F(PowerupTest, TheLetterOverlayShowsTheLetterInEitherCase) {
    board->turnATileGold();
    auto& gold = static_cast<PowerupTile&>(*visibleTilesIn(*board).back());
    // Q is the 17th letter and E the 5th. The overlay ignores case, while the tile keeps the
    // letter as it was given.
    for (const auto& [letter, overlay] : {std::pair{'Q', "PowerupLetters17"}, {'e', "PowerupLetters5"}}) {
        gold.switchLetter(letter);
        EXPECT_EQ(gold.tileLetter(), letter);
        EXPECT_THAT(artShownIn(gold), Contains(overlay)) << letter;
    }
}

TEST_F(PowerupTest, TheIntroShowsEachImageOnceAndHides) {
    board->turnATileGold();
    std::vector<std::string> images;
    for (int frame = 0; frame < 300 && !artShownIn(*activeLayer).empty(); ++frame) {
        const std::string image = artShownIn(*activeLayer).front();
        // An image that stays for several frames is noted once. A skipped image would make the
        // list shorter than the sequence, and a second run would make it longer. The limit of 300
        // frames ends the loop if the intro never hides.
        if (images.empty() || images.back() != image) images.push_back(image);
        runFrames(1);
    }
    EXPECT_EQ(images.front(), "GoldTileIntro1");
    EXPECT_THAT(images, SizeIs(ripper->getAnimArBySequenceName("GoldTileIntro").size()));
}

TEST_F(PowerupTest, GlowSparkleAndIntroLeaveTheNeighboursTheirPresses) {
    // Place 7 is O, in the middle of the board, so it has a neighbour on all eight sides.
    ZendrillVO::getInstance().grandFinalOrigGoldOrderAr = {7};
    ASSERT_EQ(board->turnATileGold(), 'O');
    runFrames(12);
    for (const char letter : std::string_view("ATSDGRUM")) {
        // The corners lie just inside the 110 by 120 pixels of a tile, where art that spreads
        // beyond the power-up would be most likely to take the press.
        for (const Point corner : {Point{1, 1}, Point{108, 1}, Point{1, 118}, Point{108, 118}}) {
            press(homeOf(letter) + corner);
            ASSERT_TRUE(board->curFloatingTile()) << letter;
            EXPECT_EQ(board->curFloatingTile()->tileLetter(), letter);
            release();
        }
    }
}

TEST_F(PowerupTest, ItReturnsHomeAsAPowerupAndItsLetterGrowsBackOnceItIsInTheTray) {
    board->turnATileDiamond();
    drag(centreOf('A'), OUTSIDE);
    runFrames(20);
    EXPECT_EQ(boardLetters(), WITH_POWERUP_ON_A);
    EXPECT_FALSE(board->curStageTile());

    spell("TAN");
    EXPECT_EQ(tray().getCurWord(), "TAN");
    EXPECT_TRUE(tray().hasDiamondTile());
    EXPECT_FALSE(tray().hasGoldTile());
    // Once the power-up lies in the tray, the plain A grows back in its place on the board.
    EXPECT_EQ(boardLetters(), LETTERS);
}

TEST_F(PowerupTest, WhileItExplodesItTakesNoPressAndIsNoPartOfTheWord) {
    board->turnATileGold();
    spell("CAT");
    const TilePtr gold = tray().getAllTiles()[1];
    EXPECT_TRUE(mark()->hasGold);
    // One frame before the explosion ends, the tile is still in the tray but can be neither
    // pressed nor counted.
    runFrames(EXPLOSION_FRAMES - 1);
    press(gold->centre());
    EXPECT_FALSE(board->curFloatingTile());
    const auto second = mark();
    EXPECT_EQ(second->word, "CT");
    EXPECT_FALSE(second->hasGold);

    // The mark has already ended the power-up, so this second reset must not send the removal
    // event again. The tile is then hidden and back on the board, ready for its next use.
    board->resetAllPowerups();
    runFrames(1);
    EXPECT_EQ(heard[Tile::REMOVE_POWERUP_FROM_WORD_HOLDER], 1);
    EXPECT_FALSE(gold->visible());
    EXPECT_EQ(gold->parent(), board.get());
    EXPECT_EQ(tray().getCurWord(), "CT");
}

TEST_F(PowerupTest, ThrownFromTheTrayItExplodesWhereItIs) {
    board->turnATileGold();
    spell("A");
    const TilePtr gold = tray().getAllTiles()[0];
    drag(gold->centre(), OUTSIDE);
    EXPECT_EQ(heard[TileLayer::DESTROYED_POWERUP_FROM_TILELAYER], 1);
    const Point letGoAt = gold->position();
    runFrames(10);
    // A plain tile thrown from the tray would have flown on.
    EXPECT_EQ(gold->position(), letGoAt);
    expectGoldToBeReusable();
}

TEST_F(PowerupTest, EndingInTheHandEndsTheCarry) {
    board->turnATileGold();
    press(centreOf('A'));
    moveTo(centreOf('O'));
    // The strand must be on show here, or its absence later would prove nothing.
    ASSERT_TRUE(strandShows());
    board->resetAllPowerups();
    moveTo(TRAY_END);
    release();
    expectGoldToBeReusable();
}

TEST_F(PowerupTest, EndingOnTheWayHomeCancelsTheFlight) {
    board->turnATileGold();
    drag(centreOf('A'), OUTSIDE);
    // Two frames into the flight the copy has not landed, and the missing splat shows that it
    // never does.
    runFrames(2);
    board->resetAllPowerups();
    expectGoldToBeReusable();
    EXPECT_EQ(heard[TileLayer::MAKE_SPLATS], 0);
}

TEST_F(PowerupTest, ATileCoveredWhileItsCopyIsAwayStaysCovered) {
    // The plain A is still on its way home when gold covers its place. When it lands, its tile
    // must stay hidden, or the board would show two tiles there.
    drag(centreOf('A'), OUTSIDE);
    board->turnATileGold();
    runFrames(20);
    EXPECT_EQ(boardLetters(), WITH_POWERUP_ON_A);
}

} // namespace
} // namespace zd
