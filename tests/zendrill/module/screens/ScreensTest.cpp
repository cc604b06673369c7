/*
 * Tests the screens that a player passes through, from the loading bar to the end screen, along
 * with the name tag, the code lock and the sounds. Most tests run a real module and judge it by
 * the art and texts on the stage, and a few put a single component there by itself. Screens open
 * over many frames, so the number of frames or seconds run before a check is part of what it
 * tests.
 */
#include "common/tools/PipeAwareModuleConsts.h"
#include "common/ui/base/QLView.h"
#include "platform/host/Application.h"
#include "zendrill/model/GameLog.h"
#include "zendrill/module/ModuleTest.h"
#include "zendrill/module/board/TileLayer.h"
#include "zendrill/module/effects/SplatLayer.h"
#include "zendrill/module/hud/UILayer.h"
#include "zendrill/module/screens/GameSounds.h"
#include "zendrill/module/screens/GrandFinalistNameTag.h"
#include "zendrill/module/screens/LoadingScreen.h"
#include "zendrill/module/screens/PasswordVerifier.h"
#include "zendrill/module/screens/Zendrill.h"

namespace zd {
namespace {

using testing::ElementsAre;

class Screens : public ModuleTest {
protected:
    // The lock has no state that is read here: it counts as open while its F tile can be found.
    static bool lockIsOpen() { return findArt("END_TILE_F"); }

    void tap(std::string_view letters) {
        for (const char letter : letters) clickArt(std::string("END_TILE_") + letter);
    }

    /// The page that lies in the carousel's window.
    static int shownPage() {
        // The pages are siblings that slide together, and the one at x 0 fills the window. Its
        // number is the last digit of its art's name. In the middle of a slide no page may lie at
        // 0, which gives 0.
        for (const auto& pane : findArt("ZDStartView.Instructions")->parent()->children())
            if (pane->x() == 0) return pane->shownArt()->back() - '0';
        return 0;
    }
};

TEST_F(Screens, TheLoadingBarIsFullAtTheNinthStep) {
    launch();
    const auto screen = stage().addChild(make<LoadingScreen>());
    const Point bar = findArt("LoaderBar")->position();
    // Samples one pixel of the bar, x to the right of its left edge. It counts as filled when
    // green is strong and stands well above blue.
    const auto isFilledAt = [&](double x) {
        const Pixel pixel = picture().at(int(bar.x + x), int(bar.y + 34));
        return pixel.g > 150 && pixel.g > pixel.b + 80;
    };

    EXPECT_FALSE(isFilledAt(20));
    // After eight steps the filling ends between 218 and 228, and the ninth carries it past 238.
    for (int step = 1; step <= 8; ++step) screen->showStep("Nearly");
    EXPECT_TRUE(isFilledAt(218));
    EXPECT_FALSE(isFilledAt(228));
    screen->showStep("There");
    EXPECT_TRUE(isFilledAt(238));
    // The text is centred on a stage 1024 wide, whatever its length.
    EXPECT_NEAR(findText("There")->globalBounds().centre().x, 512, 3);
}

TEST_F(Screens, TheStartScreenReplacesTheLoadingScreenWhenTheGameIsBuilt) {
    startPractice();
    EXPECT_THAT(visibleTexts(), ElementsAre("Letters everywhere"));
    // Building is spread over frames, so the text changes as it goes on. The start button must
    // still be missing at frame 18 and be there at frame 20.
    runFrames(18);
    EXPECT_THAT(visibleTexts(), ElementsAre("Feed me words"));
    EXPECT_FALSE(findArt(START_BUTTON));
    runFrames(2);
    EXPECT_TRUE(findArt(START_BUTTON));
    EXPECT_FALSE(findArt("LoadingImage"));

    clickArt(START_BUTTON);
    // Start removes the whole view, not just its button.
    EXPECT_FALSE(root->startView());
    EXPECT_FALSE(findArt("ZDStartView."));
}

TEST_F(Screens, TheRoundOrTheBuildTypeChoosesTheBackground) {
    configureFinal();
    // In the regular build round 0 takes group 1 and so on up to round 3 with group 4, while round
    // 4 falls back to group 1. The other build types ignore the round. Each pattern leaves open
    // which picture of a group is drawn.
    const std::tuple<std::string_view, const char*, const char*> cases[] = {
        {ZendrillVO::REGULAR_COMPETITION, "0", "1_[1-4]"}, {ZendrillVO::REGULAR_COMPETITION, "1", "2_[1-3]"},
        {ZendrillVO::REGULAR_COMPETITION, "2", "3_[1-4]"}, {ZendrillVO::REGULAR_COMPETITION, "3", "4_[1-3]"},
        {ZendrillVO::REGULAR_COMPETITION, "4", "1_[1-4]"}, {ZendrillVO::LIVE_TV_BUILD, "3", "[12]_3"},
        {ZendrillVO::SHOWCASE_BUILD, "3", "[12]_3"},       {ZendrillVO::GRAND_FINAL_BUILD, "3", "2_3"}};
    for (const auto& [buildType, round, backgrounds] : cases) {
        record().setBuildType(buildType);
        start({{"localTesting", "true"}, {"currentRound", round}});
        EXPECT_THAT(root->curView()->children().at(0)->shownArt().value(),
                    testing::MatchesRegex(std::string("assets.zendrill.Background_") + backgrounds));
    }
}

TEST_F(Screens, TheFirstIpadPlaysWithoutSplatsOnAHalfSizeBackground) {
    setUpDevice(1024, 768, Device::TOUCH);
    // The device is known by the "iPad1,1" in its system's name.
    Application::getInstance().device.os = "iPhone OS 5.1 iPad1,1";
    Application::getInstance().device.manufacturer = "";
    start({{"localTesting", "true"}, {"gameLength", "9"}});
    clickArt(START_BUTTON);
    runFor(Seconds(3.5));

    const DisplayObject& background = waitForArt("assets.zendrill.Background_");
    // The picture is half the size each way, 512 by 384, and is drawn at twice its scale to cover
    // 1024 by 768.
    EXPECT_EQ(background.scaleX(), 2);
    EXPECT_EQ(background.globalBounds(), (Rect{0, 0, 1024, 768}));
    EXPECT_THAT(findAll<SplatLayer>(), testing::IsEmpty());

    int landings = 0;
    stage().addEventListener(TileLayer::MAKE_SPLATS, this, [&] { ++landings; });
    clickArt("Tile");
    // The tile still announces its landing. What is missing is the layer that would draw the
    // splat.
    EXPECT_EQ(landings, 1);
}

TEST_F(Screens, TheStartScreenTurnsItsPagesAndGoesBack) {
    start();
    for (const auto& [button, page] : {std::pair{"ZDStartView.NextBtn", 2}, {"ZDStartView.PrevBtn", 1}}) {
        clickArt(button);
        // The slide has to finish first, because shownPage looks for a page resting exactly at x
        // 0.
        runFor(Seconds(1));
        EXPECT_EQ(shownPage(), page);
    }
    clickArt(BACK_BUTTON);
    EXPECT_EQ(exits(), 1);
    EXPECT_THAT(tracked(), ElementsAre("Game Start", "Game Abort"));
}

TEST_F(Screens, APowerupInARefusedWordIsCollectedButOnlyABannedWordLogsItsMultiplier) {
    // The first game of the final keeps its letters, IHYEDGNZCTOLARS, and its first two golds cover S and then L.
    configureFinal();
    record().grandFinalGameIndex = 0;
    start({{"localTesting", "true"}, {"gameLength", "120"}});
    clickArt(START_BUTTON);
    // Waits out the countdown, as tiles can be played only after it.
    runFor(Seconds(5));
    const auto play = [this](std::string_view word) {
        for (const char letter : word) {
            // A power-up lies above the letter that it covers.
            Tile* tile = nullptr;
            // The loop does not stop at the first match: the last one found is the one on top, so
            // a power-up is taken before the letter beneath it.
            for (Tile* each : findAll<Tile>(*findAll<TileLayer>().front()))
                if (each->visible() && each->tileLetter() == letter) tile = each;
            // A failed check leaves just this lambda, so the word is cut short and the test goes
            // on to its own checks.
            ASSERT_TRUE(tile) << letter;
            stage().pointerMove(tile->globalBounds().centre());
            stage().pointerDown(tile->globalBounds().centre());
            // Two moves stand for a drag into the word's row. Each tile is dropped at the same
            // point, and the word must still read in the order in which its letters were played.
            for (const double x : {500, 780}) {
                stage().pointerMove({x, 620});
                runFrames(1);
            }
            stage().pointerUp({780, 620});
            runFrames(1);
        }
        runFrames(10);
        clickArt(UILayer::MARK_BUTTON_NAME);
        // Clears the row after a refused word too, so that the next word starts empty.
        clickArt(UILayer::CLEAR_BUTTON_NAME);
        runFrames(40);
    };
    const auto scoreNow = [] { return findAll<Zendrill>().front()->numPoints(); };

    // Five accepted words climb the ladder to its power-up, which puts the first gold over S.
    for (const char* word : {"CAT", "DOG", "ZENITH", "TEA", "HEN"}) play(word);
    const int climbed = scoreNow();
    // A banned word holding the gold earns nothing, but logs the gold's multiplier.
    play("ARSE");
    EXPECT_EQ(scoreNow(), climbed);
    // These five earn the second gold, which covers L. LOT is among them, so playing it again
    // makes a repeat that holds the gold.
    for (const char* word : {"LOT", "ACT", "COD", "HAT", "RAT"}) play(word);
    // A repeat holding the gold logs the multiplier handed in, which is 1 during a power-up.
    play("LOT");

    const GameLog& log = record().gameLog();
    // Five words, the gold S and the banned word fill entries 0 to 6. Five more words, the gold L
    // and the repeat fill 7 to 13.
    ASSERT_EQ(log.size(), 14u);
    EXPECT_EQ(log[5], GameLogEntry(PowerUpLogEntry{PowerUpLogEntry::Kind::GOLD, 's'}));
    EXPECT_EQ(std::get<WordLogEntry>(log[6]).multiplier, 10);
    EXPECT_EQ(log[12], GameLogEntry(PowerUpLogEntry{PowerUpLogEntry::Kind::GOLD, 'l'}));
    EXPECT_EQ(std::get<WordLogEntry>(log[13]).multiplier, 1);
    // Both golds were spent on words that were refused, yet both count as earned.
    EXPECT_EQ(record().goldTilesEarned(), 2);
}

TEST(GameSounds, LongerWordsEarnLongerJingles) {
    // Up to four letters share the first jingle, each further pair of lengths moves on by one, and
    // from eleven letters on it stays at the fifth.
    const std::pair<size_t, int> cases[] = {{1, 1}, {4, 1}, {5, 2},  {6, 2},  {7, 3},
                                            {8, 3}, {9, 4}, {10, 4}, {11, 5}, {15, 5}};
    for (const auto& [length, jingle] : cases)
        EXPECT_EQ(GameSounds::correctFor(length), "Zendrill.SFX_Correct0" + std::to_string(jingle)) << length;
}

TEST_F(Screens, TheEndScreenOpensInItsOrder) {
    startPractice();
    jumpToEnd({"cat", "dog", "birds"}, 123);
    // Gives -1 for art that is not on the stage, which sets "not there yet" apart from a real
    // height.
    const auto topOf = [](std::string_view art) { return findArt(art) ? findArt(art)->y() : -1; };
    const struct {
        int frames;
        double monster, title, parchment;
    } stages[] = {{6, -1, -1, 800}, {54, 380, 375, 800}, {70, 1200, 375, 0}};
    // The frames add up, so the checks fall at frames 6, 60 and 130. The monster and title arrive
    // together, then the monster drops to 1200 while the parchment rises from 800 to 0.
    for (const auto& [frames, monster, title, parchment] : stages) {
        runFrames(frames);
        EXPECT_EQ(topOf("ZDEndView.DiziDuvedudTimeName"), monster);
        EXPECT_EQ(topOf("ZDEndView.TimesUpName"), title);
        EXPECT_EQ(topOf("ZDEndView.ParchmentName"), parchment);
    }
    runFor(Seconds(1));
    EXPECT_TRUE(findArt("ZDEndView.TimesUpName16"));
    // The number of words made and the points, both handed to jumpToEnd above.
    EXPECT_THAT(visibleTexts(), ElementsAre("3", "123"));
}

TEST_F(Screens, AnEndScreenClearedDuringItsOpeningStaysEmpty) {
    // The three moments fall in different stages of the opening. Clearing must also call off the
    // steps still to come, or they would add children during the three seconds that follow.
    for (const int frames : {3, 15, 80}) {
        startPractice();
        jumpToEnd({}, 0);
        runFrames(frames);
        root->curView()->clearViewData();
        runFor(Seconds(3));
        EXPECT_EQ(root->curView()->numChildren(), 0u);
    }
}

TEST_F(Screens, TheWordListCoversTheEndScreenUntilItIsClosed) {
    setUpDevice(1920, 1080);
    startPractice();
    jumpToEnd({"cat", "dog"}, 15);
    runFor(Seconds(2.2));
    clickArt("ZDEndView.EndPopupWordsButtonName");

    ASSERT_THAT(visibleTexts(), testing::UnorderedElementsAre("2", "15", "cat", "dog"));
    EXPECT_LT(findText("cat")->globalBounds().y, findText("dog")->globalBounds().y);
    // Half of the stage's height of 1080, so the list is centred on a screen larger than the usual
    // one as well.
    EXPECT_NEAR(findArt("ZDEndView.EndPopupWordListName")->globalBounds().centre().y, 540, 2);
    // The list lies over the button, so this press must not reach it. The same press works once
    // the list is closed.
    clickArt(CONTINUE_BUTTON);
    EXPECT_EQ(exits(), 0);

    clickArt("ZDEndView.EndPopupCloseButtonName");
    EXPECT_THAT(visibleTexts(), ElementsAre("2", "15"));
    clickArt(CONTINUE_BUTTON);
    EXPECT_EQ(exits(), 1);
}

TEST_F(Screens, TheRegisterButtonIsContinueInOtherClothes) {
    std::vector<Image> pictures;
    for (const char* showRegisterBtn : {"no", "yes"}) {
        start({{"localTesting", "true"}, {"showRegisterBtn", showRegisterBtn}});
        jumpToEnd({}, 0);
        runFor(Seconds(2.2));
        EXPECT_THAT(visibleTexts(), ElementsAre("0", "0"));
        pictures.push_back(picture());
        clickArt(CONTINUE_BUTTON);
        // Takes the pointer off the stage, so that a button drawn as hovered in the second round
        // cannot be what makes the two pictures differ.
        stage().pointerLeave();
    }
    EXPECT_FALSE(pictures[0] == pictures[1]);
    // Both buttons answer to the same name and both leave the module, so the difference lies in
    // their looks alone.
    EXPECT_EQ(exits(), 2);
}

TEST_F(Screens, InAFinalOnlyTheWholeCodeLeavesEitherScreen) {
    configureFinal();
    for (const std::string_view button : {BACK_BUTTON, CONTINUE_BUTTON}) {
        sent.clear();
        startPractice();
        if (button == CONTINUE_BUTTON) playToEnd();
        // "M" fails at the first letter and "FEEF" at the last. Either way the lock closes at once
        // and has to be opened again by the button.
        for (const char* wrong : {"M", "FEEF"}) {
            clickArt(button);
            ASSERT_TRUE(lockIsOpen());
            tap(wrong);
            EXPECT_FALSE(lockIsOpen());
        }
        clickArt(button);
        tap("FEE");
        // A press beside the tiles neither closes the lock nor forgets the three letters entered,
        // so D completes FEED.
        click({5, 5});
        EXPECT_EQ(exits(), 0);
        tap("D");
        EXPECT_EQ(exits(), 1);
    }
}

TEST_F(Screens, TheLockReportsEachRightLetterAndOpensEmpty) {
    launch();
    configureFinal();
    const auto lock = stage().addChild(make<PasswordVerifier>(std::make_shared<SpriteRipper>()));
    std::string calls;
    // Each right letter before the last adds a dot, and the completed code adds an exclamation
    // mark.
    const auto open = [&] { lock->verify([&] { calls += '!'; }, [&] { calls += '.'; }); };

    open();
    tap("FE");
    // Opening again forgets the F and E already entered. If they were kept, the F that comes next
    // would be a wrong letter.
    open();
    tap("FEED");
    // FE gives two dots and FEED three more, as its last letter reports success in place of a dot.
    EXPECT_EQ(calls, ".....!");
    tap("D");
    EXPECT_FALSE(lockIsOpen());
    EXPECT_EQ(calls, ".....!");
}

TEST_F(Screens, TheNameTagFitsItsFinalist) {
    launch();
    configureFinal();
    // A name gets a full stop unless it has one. Mascot 4 shows frame 5, one more than its id,
    // while an unknown id such as 99 or no id at all shows frame 1. The long name makes the tag
    // wider than 400.
    const struct {
        std::string name;
        std::string shown;
        std::optional<int> mascotId;
        char mascotFrame;
        bool stretched;
    } cases[] = {{"Mia K", "Mia K.", 4, '5', false},
                 {"Mia K.", "Mia K.", 4, '5', false},
                 {"Wilhelmina Maximiliane W", "Wilhelmina Maximiliane W.", 99, '1', true},
                 {"", "", std::nullopt, '1', false}};
    for (const auto& [name, shown, mascotId, mascotFrame, stretched] : cases) {
        record().grandFinalistFirstName = name;
        record().grandFinalistMascotId = mascotId;
        stage().removeChildren();
        const auto tag = stage().addChild(make<GrandFinalistNameTag>());
        tag->setupNameTag(std::make_shared<SpriteRipper>());
        tag->enableMe();
        for (int frame = 0; frame < 12; ++frame) tag->animateMe();

        // Each text is on the tag twice, so without a name just the two copies of "GAME 2" remain.
        EXPECT_EQ(visibleTexts(), shown.empty() ? Texts(2, "GAME 2") : (Texts{shown, shown, "GAME 2", "GAME 2"}));
        EXPECT_EQ(tag->position(), (Point{0, 711}));
        EXPECT_EQ(findArt(GrandFinalistNameTag::MASCOT)->shownArt()->back(), mascotFrame);
        EXPECT_EQ(tag->width() > 400, stretched);
        // The tag has to grow with the name, leaving at least 10 pixels between the text's right
        // end and its own.
        EXPECT_LT(findText(visibleTexts().front())->globalBounds().right(), tag->globalBounds().right() - 10);
    }
}

} // namespace
} // namespace zd
