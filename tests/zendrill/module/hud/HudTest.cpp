/*
 * Tests the parts around the board on their own: the combo bar, clock, buttons, countdown, notices
 * and word list. The fixture puts the two layers on a stage and writes button callbacks and events
 * that reach the stage into one list, so that tests can compare what happened and in which order.
 * Time moves by whole frames, sixty to the second, and the state of a part is read from the name
 * of the art it shows.
 */
#include "common/ui/base/QLView.h"
#include "platform/display/ImageCanvas.h"
#include "support/ModelTest.h"
#include "support/StageSearch.h"
#include "zendrill/module/hud/GameLayout.h"
#include "zendrill/module/hud/NotificationLayer.h"
#include "zendrill/module/hud/UILayer.h"
#include "zendrill/module/hud/WordRow.h"

namespace zd {
namespace {

using testing::ElementsAre;

struct Hud : ModelTest {
    // The member initialisers below run before this body, so both layers already stand on the
    // stage when they are built here.
    Hud() {
        launch();
        const auto ripper = std::make_shared<SpriteRipper>();
        ui->buildInterface(
            ripper, [this] { heard.push_back("mark"); }, [this] { heard.push_back("clear"); });
        ui->enableMe();
        notices->buildNotifications(ripper);
        for (const std::string_view type : {ComboBar::CREATE_A_GOLD_TILE, ComboBar::CREATE_A_DIAMOND_TILE,
                                            ComboBar::RESET_ALL_POWERUPS, UILayer::UI_BACK_BUTTON_CLICK})
            stage().addEventListener(type, this, [this](Event& event) { heard.push_back(event.type()); });
    }

    // Gives the full name of the first art that begins with the prefix, or an empty string when
    // there is none, so a test can ask both which picture shows and whether one shows.
    static std::string shown(std::string_view prefix) {
        const DisplayObject* object = findArt(prefix);
        return object ? *object->shownArt() : "";
    }

    /// The multiplier of each of some accepted words.
    std::vector<double> climb(int words) {
        std::vector<double> multipliers;
        for (; words > 0; --words) {
            // Read before the step up, so climb(4) from the bottom returns 1, 1.5, 2 and 3 and
            // leaves the bar at 4.
            multipliers.push_back(ui->comboBar().currentCombo());
            ui->comboBar().goUpACombo();
        }
        return multipliers;
    }

    std::shared_ptr<UILayer> ui = stage().addChild(make<UILayer>());
    std::shared_ptr<NotificationLayer> notices = stage().addChild(make<NotificationLayer>());
    std::vector<std::string> heard;
};

TEST_F(Hud, EachComboLevelDrainsInItsOwnTime) {
    climb(4);
    const std::tuple<double, const char*, int> levels[] = {
        {4, "ComboMultiName5", 5}, {3, "ComboMultiName4", 6}, {2, "ComboMultiName3", 8}, {1.5, "ComboMultiName2", 10}};
    for (const auto& [multiplier, badge, seconds] : levels) {
        // One frame short of the full time the level must still hold, and the next frame drops it.
        // The top level takes 5 * 60 = 300 frames, so it stands at 299.
        runFrames(seconds * 60 - 1);
        EXPECT_EQ(ui->comboBar().currentCombo(), multiplier);
        EXPECT_EQ(shown("ComboMultiName"), badge);
        runFrames(1);
    }
    EXPECT_EQ(ui->comboBar().currentCombo(), 1);
    EXPECT_EQ(shown("ComboMultiName"), "ComboMultiName1");
}

TEST_F(Hud, TheTopOfTheLadderGivesGoldAndEveryFourthTimeADiamond) {
    for (int powerup = 0; powerup < 5; ++powerup) {
        // The fifth word, worth 4, sets off the power-up. While that lasts, further words are
        // worth 1 and do not climb.
        EXPECT_THAT(climb(7), ElementsAre(1, 1.5, 2, 3, 4, 1, 1));
        // Counting from 0, powerup 3 is the fourth in the row, which brings the diamond.
        EXPECT_EQ(shown("ComboMultiName"), powerup == 3 ? "ComboMultiName7" : "ComboMultiName6");
        ui->comboBar().resetCombo(true);
    }
    // Longer than a power-up lasts, so a timer left running by resetCombo(true) would add a
    // ResetAllPowerups to the list.
    runFor(Seconds(30));
    EXPECT_THAT(heard, ElementsAre("CreateAGoldTile", "CreateAGoldTile", "CreateAGoldTile", "CreateADiamondTile",
                                   "CreateAGoldTile"));
}

TEST_F(Hud, AWrongWordOnlyDimsAPowerupWhichEndsAfterTwentySeconds) {
    climb(5);
    EXPECT_NE(shown("ComboGlowName"), "");
    // Without an argument the reset takes the glow away but leaves the power-up running, so words
    // are still worth 1 at 19.9 seconds.
    ui->comboBar().resetCombo();
    EXPECT_EQ(shown("ComboGlowName"), "");
    runFor(Seconds(19.9));
    EXPECT_THAT(climb(2), ElementsAre(1, 1));
    runFor(Seconds(0.1));
    EXPECT_THAT(heard, ElementsAre("CreateAGoldTile", "ResetAllPowerups"));
    // The ladder starts again from its foot, and the two words tried during the power-up did not
    // count towards it.
    EXPECT_THAT(climb(2), ElementsAre(1, 1.5));
}

TEST_F(Hud, TheClockFillsFromItsFirstPictureToItsLast) {
    // The face has 37 pictures, the first for no time gone and the last for the end of the game.
    const std::pair<int, const char*> cases[] = {{0, "ClockIconName1"},   {1, "ClockIconName1"},
                                                 {3, "ClockIconName2"},   {50, "ClockIconName19"},
                                                 {99, "ClockIconName36"}, {100, "ClockIconName37"}};
    // The rows fit 1 + percent * 36 / 100, rounded down: 3 percent gives 1.08 and so picture 2,
    // and 99 percent gives 35.64 and so picture 36. The last picture is kept for a full 100.
    for (const auto& [percent, picture] : cases) {
        ui->clockIcon().updateClock(percent);
        for (int frame = 0; frame < 5; ++frame) ui->animateMe();
        EXPECT_EQ(shown("ClockIconName"), picture) << percent;
    }
}

TEST_F(Hud, TheExitButtonWorksOnlyDuringPlayAndNoButtonAfterIt) {
    const auto clickAll = [] {
        for (const char* button : {"MarkBtnName", "ClearBtnName", "UIBackBtnName"}) click(*findArt(button));
    };
    clickAll();
    ui->enableExitButton();
    clickAll();
    ui->disableUI();
    clickAll();
    // Nine presses leave five entries: two from the first round, three from the second once the
    // exit button is enabled, and none after disableUI.
    EXPECT_THAT(heard, ElementsAre("mark", "clear", "mark", "clear", "uiBackButtonClick"));
}

TEST_F(Hud, PlayStartsWhileGoIsStillFading) {
    const auto note = [this](std::string what) {
        // The text is captured by value because the callback runs long after note has returned.
        // The art's name is looked up when it runs, which ties each callback to the picture
        // showing then.
        return [this, what] { heard.push_back(what + " " + shown("StartCountDown")); };
    };
    notices->startCountdown(note("go"), note("count"));
    // Three counts have come by frame 194, and the call that starts play comes on frame 195. The
    // last picture fades until frame 240 at the latest.
    runFrames(194);
    EXPECT_EQ(heard.size(), 3u);
    runFrames(1);
    EXPECT_THAT(heard, ElementsAre("count StartCountDownTimerName1", "count StartCountDownTimerName2",
                                   "count StartCountDownTimerName3", "go StartCountDownTimerName4"));
    runFrames(45);
    EXPECT_EQ(shown("StartCountDown"), "");
}

TEST_F(Hud, ANoticeStartsAgainWhenShownAgainAndLetsPressesThrough) {
    PointsPopupComponent& points = notices->pointPopup();
    points.showPoints(7);
    runFor(Seconds(0.5));
    points.showPoints(1234);
    runFor(Seconds(1.6));
    // This is 2.1 seconds after the first showing but 1.6 after the second. The notice is gone 0.1
    // seconds later, so the first showing's end must have been called off.
    EXPECT_TRUE(points.visible());
    // The press lands on the notice, yet its target has to be the stage, as a notice must not
    // block the tiles beneath it.
    stage().addEventListener(PointerEvent::CLICK, this, [&](Event& event) { EXPECT_EQ(event.target(), &stage()); });
    click(points);
    runFor(Seconds(0.1));
    EXPECT_FALSE(points.visible());
    EXPECT_EQ(points.position(), (Point{0, 470}));
}

TEST_F(Hud, ThePointsStayOnTheNarrowestScreenAsTheySpring) {
    // What would lie left of the screen is moved into view.
    constexpr int SHIFT = 40;
    // Moving the layer 40 pixels to the right brings the strip from -40 to 0 into a picture 40
    // pixels wide. If it stays blank, nothing has crossed the left edge.
    notices->setX(SHIFT);
    notices->pointPopup().showPoints(1234);
    // Looks at every second frame, since a spring can overshoot for a moment and be back in place
    // at the end.
    for (int frame = 0; frame < 30; frame += 2) {
        runFrames(2);
        Image beyondTheEdge(SHIFT, 768);
        ImageCanvas canvas(beyondTheEdge);
        stage().render(canvas);
        ASSERT_TRUE(beyondTheEdge == Image(SHIFT, 768)) << frame;
    }
}

TEST_F(Hud, AWordTooLongForTheWordListIsSetSmallerToShowWhole) {
    const auto shortWord = make<WordRow>("CAT", GameLayout::MADE_WORD_SCROLLPANE_WIDTH);
    const auto longWord = make<WordRow>("ARGUMENTATIVENESS", GameLayout::MADE_WORD_SCROLLPANE_WIDTH);
    ui->wordsMadeScroller().addToMe(shortWord, 0, true);
    ui->wordsMadeScroller().addToMe(longWord, 0, true);
    // Each row is a strip of the list's width, and its word lies within it.
    EXPECT_EQ(longWord->width(), shortWord->width());
    EXPECT_LT(longWord->height(), shortWord->height());
}

} // namespace
} // namespace zd
