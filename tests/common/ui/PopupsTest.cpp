/*
 * Opens each kind of popup on a simulated stage and checks its parts, its sound, its size of
 * letters and what a click reports. The flow is the same in most tests: start launches the stage
 * with fonts and sounds, show puts up a popup and listens on the stage, and a click at a fixed
 * point ends up as a text in the list of heard events. The later tests cover the shake, the dark
 * cover, release of memory and redrawing. Nothing is shown before start has run, since a popup
 * needs the fonts and sounds.
 */
#include "common/tools/PopupConsts.h"
#include "common/ui/popups/NoConnectionPopupView.h"
#include "common/ui/popups/ReactivationPopupView.h"
#include "common/ui/sound/SoundManager.h"
#include "common/ui/sprites/SpinnerComponent.h"
#include "common/ui/text/FontHolders.h"
#include "common/ui/text/FteTextComponent.h"
#include "platform/audio/Mixer.h"
#include "platform/display/ImageCanvas.h"
#include "platform/display/Shape.h"
#include "support/ModelTest.h"
#include "support/StageSearch.h"

#include <fmt/core.h>

namespace zd {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Popup = NotificationPopupView;

constexpr std::string_view FONT = FontConsts::CFF_MIKADO_BOLD;
// Points on the buttons of a 1024 by 768 stage. A single button sits in the middle at 512, and a
// pair lies 70 to either side of it.
constexpr Point ONLY_BUTTON{512, 476};
constexpr Point LEFT_BUTTON{442, 476};
constexpr Point RIGHT_BUTTON{582, 476};

struct Popups : ModelTest {
    void start(int width = 1024, int height = 768, Device device = Device::COMPUTER) {
        launch(width, height, device);
        // The two font holders are made only for what their constructors do and are dropped at
        // once.
        DefaultFonts();
        ZendrillModuleFonts();
        QLView::precacheSoundEffects();
    }

    /// Shows a popup in place of the last one.
    template <class View = Popup, class... Arguments>
    void show(Arguments... arguments) {
        // The old popup has to leave first, or its buttons would lie under the new one and its
        // events would mix with the new ones.
        stage().removeChildren();
        heard.clear();
        // Every popup view takes its own arguments first and then the colour and the font, so show
        // adds these two for all of them.
        popup = make<View>(arguments..., 0x363636, FONT);
        // Given before the setup, which comes before the popup goes on the stage.
        popup->setFlashVarsVO(FlashVarsVO::getInstance());
        popup->setupMe();
        stage().addChild(popup);
        // The stage hears events that bubble up from the popup. The listeners are added again for
        // each popup, and yet the tests that call this in a loop expect one report per click.
        for (const std::string_view type :
             {PopupEvent::OK_CLICK, PopupEvent::YES_CLICK, PopupEvent::NO_CLICK, PopupEvent::CANCEL_CLICK,
              PopupEvent::RETRY_CLICK, PopupEvent::LOGOUT_CLICK, PopupEvent::FILE_DETAILS_CLICK,
              PopupEvent::NO_CONNECTION_POPUP_RETRY_CLICK, PopupEvent::NO_CONNECTION_POPUP_LOGOUT_CLICK,
              PopupEvent::REACTIVATION_POPUP_OK_CLICK})
            stage().addEventListener(type, this, &Popups::hear);
    }

    void hear(PopupEvent& event) {
        // The event must go out before the popup is cleared, so that a listener still finds it
        // whole.
        EXPECT_FALSE(popup->isCleared());
        // Drops the common prefix of the event types and appends the message, as in
        // "OkClick:Hello".
        heard.push_back(event.type().substr(PopupEvent::EVENT_ID.size()) + ":" + event.eventBody().text());
    }

    // The cover is the first child and the backing, which holds the icon and the buttons, is the
    // second.
    Sprite& backing() const { return dynamic_cast<Sprite&>(*popup->children().at(1)); }

    /// The icon and the buttons, each with its x on the backing.
    std::vector<std::string> parts() const {
        std::vector<std::string> found;
        for (const auto& child : backing().children())
            if (const auto art = child->shownArt())
                found.push_back(fmt::format("{} {}", art->substr(0, art->find_first_of("_1")), child->x()));
        return found;
    }

    // The sum of all amplitudes serves as a fingerprint of a sound. It's made of whole numbers
    // small enough to be exact in a double, so sums can be compared with ==.
    static double loudness(std::span<const int16_t> samples) {
        double total = 0;
        for (const int16_t sample : samples) total += std::abs(sample);
        return total;
    }

    /// Which popup sound the device plays from now on, if any.
    std::string soundHeard() {
        // Two frames give the popup time to start its sound.
        runFrames(2);
        std::vector<int16_t> samples(5 * Sound::SAMPLE_RATE);
        // Mixing also uses the sound up, so the next popup in a loop isn't mistaken for this one.
        Mixer::getInstance().mix(samples);
        for (const std::string name : {"Alert", "Error", "Success"})
            if (loudness(samples) == loudness(Sound::named("assets.soundeffectspopups.SFX_Popup" + name)->samples()))
                return name;
        return loudness(samples) == 0 ? "" : "something else";
    }

    std::shared_ptr<Popup> popup;
    std::vector<std::string> heard;
};

TEST_F(Popups, TheTypeChoosesSoundIconAndButtons) {
    start();
    // Set before the first popup, as the sound starts when a popup is shown.
    Mixer::getInstance().setAudible(true);
    const std::tuple<std::string_view, const char*, std::vector<std::string>> cases[] = {
        {"popupTypeError", "Error", {"ErrorIconDefault 305", "okBtn 278"}},
        {"popupTypeAlert", "Alert", {"AlertIconDefault 305", "okBtn 278"}},
        {"popupTypeSuccess", "Success", {"SuccessIconDefault 305", "okBtn 278"}},
        {"popupTypeQuery", "Alert", {"QueryIconDefault 305", "yesBtn 208", "noBtn 348"}},
        {"popupTypeTip", "", {"TipIconDefault 305", "okBtn 278"}},
        {"popupTypeSaving", "", {"SavingIconDefault 305", "cancelBtn 278"}},
        {"popupTypeMissingFile", "", {"ErrorIconDefault 305", "fileDetailsBtn 208", "cancelBtn 348"}},
        {"popupTypeSigningIn", "", {"SigningInIconDefault 305"}},
        {"popupTypeNoConnection", "Error", {"ErrorIconDefault 305", "retryBtn 208", "logoutBtn 348"}},
        {"popupTypeInternetDetection", "", {"SavingIconDefault 305"}},
        {"popupTypeNonCloseable", "Alert", {"AlertIconDefault 305"}},
        {"unknown", "", {}},
    };
    for (const auto& [type, sound, expectedParts] : cases) {
        SCOPED_TRACE(type);
        show(type, "Hello");
        EXPECT_THAT(parts(), ElementsAreArray(expectedParts));
        // The message is shown for every type, even for the unknown one, which has neither icon
        // nor buttons.
        EXPECT_EQ(findAll<FteTextComponent>(*popup).at(0)->shownText(), "Hello");
        // Only the signing-in popup has a spinner.
        EXPECT_EQ(!findAll<SpinnerComponent>(*popup).empty(), type == Popup::POPUP_TYPE_SIGNING_IN);
        EXPECT_EQ(soundHeard(), sound);
    }
}

TEST_F(Popups, AClickIsReportedWithTheMessageAndClosesAllButFileDetails) {
    start();
    // The message holds a line break between spaces to show that it comes back in the event
    // unchanged.
    const std::tuple<std::string_view, Point, const char*, bool> cases[] = {
        {Popup::POPUP_TYPE_ALERT, ONLY_BUTTON, "OkClick:A \n b", true},
        {Popup::POPUP_TYPE_QUERY, LEFT_BUTTON, "YesClick:A \n b", true},
        {Popup::POPUP_TYPE_QUERY, RIGHT_BUTTON, "NoClick:A \n b", true},
        {Popup::POPUP_TYPE_MISSING_FILE, LEFT_BUTTON, "FileDetailsClick:A \n b", false},
        {Popup::POPUP_TYPE_MISSING_FILE, RIGHT_BUTTON, "CancelClick:A \n b", true},
        {Popup::POPUP_TYPE_NO_CONNECTION, LEFT_BUTTON, "RetryClick:A \n b", true},
        {Popup::POPUP_TYPE_NO_CONNECTION, RIGHT_BUTTON, "LogoutClick:A \n b", true},
    };
    for (const auto& [type, point, event, closes] : cases) {
        show(type, "A \n b");
        click(point);
        EXPECT_THAT(heard, ElementsAre(event));
        // A closed popup has lost its children. File details keeps it open, so that the user can
        // still cancel.
        EXPECT_EQ(popup->numChildren() == 0, closes) << event;
    }
}

TEST_F(Popups, TheLaunchersPopupsHaveEventsOfTheirOwn) {
    start();
    // Logout may be asked about first, and the popup stays whole for No.
    const std::tuple<bool, Point, const char*, bool> cases[] = {
        {true, LEFT_BUTTON, "NoConnectionPopupRetryClick:Offline", true},
        {true, RIGHT_BUTTON, "NoConnectionPopupLogoutClick:Offline", false},
        {false, ONLY_BUTTON, "NoConnectionPopupRetryClick:Offline", true}};
    for (const auto& [withLogout, point, event, clears] : cases) {
        show<NoConnectionPopupView>("Offline", withLogout);
        // The icon counts as a part too, so it's 3 with a logout button and 2 without.
        EXPECT_EQ(parts().size(), withLogout ? 3u : 2u);
        click(point);
        EXPECT_THAT(heard, ElementsAre(event));
        EXPECT_EQ(popup->isCleared(), clears) << event;
    }

    show<ReactivationPopupView>("Paused");
    click(ONLY_BUTTON);
    // Nothing follows the colon: this event carries no message, unlike the others.
    EXPECT_THAT(heard, ElementsAre("ReactivationPopupOkClick:"));
    EXPECT_TRUE(popup->isCleared());
}

TEST_F(Popups, AStrangeButtonIsReportedAndClosesThePopup) {
    start();
    show(Popup::POPUP_TYPE_TIP, "");
    // The popup doesn't know this button, so its click falls through to the default branch, which
    // reports an error and still closes the popup.
    backing().addChild(make<ButtonComponent>())->sendEvent(ButtonComponent::CLICK);
    EXPECT_THAT(takeErrors(), ElementsAre("Switch not found"));
    EXPECT_TRUE(popup->isCleared());
}

TEST_F(Popups, APressThatMissesTheControlsShakesTheBackingBackToItsPlace) {
    start(1024, 768, Device::TOUCH);
    show(Popup::POPUP_TYPE_SAVING, "Saving");
    // A cover that can't be seen must still catch the press.
    popup->setDarkCoverShouldBeZeroAlpha(true);
    // The resting place is noted before the first press, as all later offsets are measured from
    // it.
    const Point rest = backing().position();

    click(Point{5, 5});
    // The backing swings to 10 left of its place and back, one move per step, so after the third
    // move it's at -10 again.
    for (const double offset : {-10, 0, -10}) {
        runFor(PopupShell::TW_DUR);
        EXPECT_NEAR(backing().x(), rest.x + offset, 0.01);
    }
    // Pressed while the backing is off its place. It has to go back before it shakes anew, or the
    // new shake would take the shifted position for the resting one and leave it there.
    click(rest + Point{120, 320});
    EXPECT_EQ(backing().position(), rest) << "The backing's own art lets a press through";
    // Five moves make an odd number, so the backing is on the left once more.
    runFor(5 * PopupShell::TW_DUR);
    EXPECT_NEAR(backing().x(), rest.x - 10, 0.01);
    runFor(Seconds(1));
    // The comparison is exact here: the shake must end on the very spot and not merely close to
    // it.
    EXPECT_EQ(backing().position(), rest);
    // A press that misses the controls reports nothing.
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Popups, TheCoverDimsAWideScreenToItsCornersUnlessItIsTransparent) {
    start(960, 540);
    show(Popup::POPUP_TYPE_TIP, "");
    const Pixel white = Pixel::fromRgb(0xFFFFFF);
    // The white sheet goes beneath the popup, so the darkness of a corner shows how much the cover
    // dims it.
    stage().addChildAt(make<Shape>(Rect{0, 0, 960, 540}, white), 0);
    const Image dimmed = picture();
    // White is 255, so less than 128 means that at least half of the light is taken away.
    EXPECT_LT(dimmed.at(0, 0).r, 128);
    // The opposite corner has the same shade only if the cover reaches across the whole wide
    // stage.
    EXPECT_EQ(dimmed.at(959, 539), dimmed.at(0, 0));

    popup->setDarkCoverShouldBeZeroAlpha(true);
    EXPECT_EQ(picture().at(0, 0), white);
}

TEST_F(Popups, ClearingEndsTheShakeAndFreesEverythingButLetsTheSoundPlayOut) {
    start();
    Mixer::getInstance().setAudible(true);
    // Counted before the popup exists, to be compared once it's gone.
    const size_t objectsBefore = DisplayObject::liveCount();
    show(Popup::POPUP_TYPE_SUCCESS, "Well done");
    int removals = 0;
    stage().addEventListener(PopupEvent::REMOVE_ME, this, [&] { ++removals; });
    Sprite& shaken = backing();
    const double restingX = shaken.x();

    popup->shakeMe();
    popup->clearViewData();
    // A second clearing must be harmless and must not send the removal event again, which is why
    // one removal is expected.
    popup->clearViewData();
    // A shake after the clearing must not start, since it would move parts that have been given
    // up.
    popup->shakeMe();
    EXPECT_EQ(soundHeard(), "Success");
    EXPECT_EQ(shaken.x(), restingX);
    EXPECT_EQ(removals, 1);

    // The stage and the fixture each hold the popup, so both have to let go before its objects can
    // be freed.
    stage().removeChildren();
    popup.reset();
    EXPECT_EQ(DisplayObject::liveCount(), objectsBefore);
}

TEST_F(Popups, LongerMessagesGetSmallerLetters) {
    start();
    // Each size is tried at its longest message and the next size one character later: 24 up to
    // 109 characters, 20 up to 168, 16 up to 250, and 14 beyond.
    const std::pair<size_t, double> cases[] = {{109, 24}, {110, 20}, {168, 20}, {169, 16},
                                               {250, 16}, {251, 14}, {660, 14}};
    for (const auto& [length, size] : cases) {
        // The accent takes two bytes but counts as one character.
        show(Popup::POPUP_TYPE_TIP, "Caf\u00E9" + std::string(length - 4, ' '));
        // The expected height comes from a text made directly in the expected size, so the check
        // doesn't depend on the measures of the font.
        const auto expected = make<FteTextComponent>();
        expected->createTextFromString("Caf\u00E9", {.fontSize = size, .fontName = FONT});
        EXPECT_EQ(findAll<FteTextComponent>(*popup).at(0)->getCompAtIndex(0)->height(),
                  expected->getCompAtIndex(0)->height())
            << length;
    }
}

TEST_F(Popups, TheLongestMessagesFitWholeBetweenTheIconAndTheButtons) {
    start();
    const std::string messages[] = {
        std::string(PopupConsts::ZD_OFFLINE_SIGN_UP_ALERT),
        std::string(PopupConsts::NETWORK_STATUS_NO_WIFI_CONNECTION_ALERT),
        std::string(PopupConsts::ZD_APP_UPDATE_RECOMMENDED_ALERT),
        std::string(PopupConsts::ZD_APP_UPDATE_CRUCIAL_ALERT),
        PopupConsts::ZD_INCOMPLETE_SIGNUP_DETAILS_ALERT,
        std::string(PopupConsts::MISSING_FILE_ERROR) + "downloads/spelling-lists/a-name-too-long-for-one-line.mp3",
        std::string(PopupConsts::BLOCKED_FILE_ERROR_PART1) + "words.mp3" + PopupConsts::BLOCKED_FILE_ERROR_PART2,
    };
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        show(Popup::POPUP_TYPE_ALERT, message);
        const FteTextComponent& text = *findAll<FteTextComponent>(*popup).at(0);
        // The last five characters are there only if the end of the message wasn't cut off.
        EXPECT_THAT(*text.shownText(), testing::EndsWith(message.substr(message.size() - 5)));
        // The text must start below the icon and, by the next check, end above the button, so
        // neither covers it.
        EXPECT_GE(text.globalBounds().y, findAll<AnimatedSpriteComponent>(*popup).at(0)->globalBounds().bottom());
        EXPECT_LE(text.globalBounds().bottom(), findAll<ButtonComponent>(*popup).at(0)->globalBounds().y);
    }
}

TEST_F(Popups, AWaitingPopupIsRedrawnOnlyWhenItsIconMoves) {
    start();
    show(Popup::POPUP_TYPE_ALERT, "Waiting");
    // The first frame settles the new popup and is not counted.
    runFrames(1);
    int redraws = 0;
    // What is drawn doesn't matter here, so a single pixel is enough.
    Image dot(1, 1);
    ImageCanvas canvas(dot);
    for (int frame = 0; frame < 80; ++frame) {
        // Drawing first clears the need to redraw, so the check after the frame tells what that
        // frame alone has changed.
        stage().render(canvas);
        runFrames(1);
        redraws += stage().needsRedraw();
    }
    // More than none, as the icon does move, but at most 8 in 80 frames, so a waiting popup costs
    // little drawing.
    EXPECT_THAT(redraws, testing::AllOf(testing::Gt(0), testing::Le(8)));
}

} // namespace
} // namespace zd
