/*
 * Drives a small view with one button and one toggle through simulated mouse, touch,
 * keyboard-slide and clearing situations, and checks the art shown and the events that reach the
 * stage. A test calls show() first, which launches the stage, adds the view and lets it build its
 * controls. Event names then collect in one shared list, in order of arrival, so a single
 * comparison proves both what was sent and what was not. Some tests build their own components
 * instead and use the fixture just for the stage and the list.
 */
#include "common/tools/AccomplishmentEvent.h"
#include "common/ui/base/QLView.h"
#include "common/ui/buttons/ButtonComponent.h"
#include "common/ui/buttons/ToggleButtonComponent.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct OneButtonView : QLView {
    void setupMe() {
        setFlashVarsVO(FlashVarsVO::getInstance());
        precacheSoundEffects();
        createBackground(Clip::rectangle({0, 0, 1280, 768}, 0x336699));
        button = createButton("Go", "assets.parts.Button", 100, 100);
        _spriteRipper->ripMovieClip("assets.parts.Button", "Toggle");
        toggle = adopt(make<ToggleButtonComponent>(_spriteRipper, "Toggle"));
        enable();
    }

    void setReturnFunc(std::function<void()> callback) { keyboardReturnFunc = std::move(callback); }

    std::shared_ptr<ButtonComponent> button;
    std::shared_ptr<ToggleButtonComponent> toggle;
};

struct Views : ModelTest {
    // Launching has to come first because the view is added to the stage, and the button pointer
    // can be copied only after setupMe() has created the button. The listeners sit on the stage,
    // so they hear what the view's controls send up to it. Names are cut after their first dot; a
    // name without one stays whole, since npos + 1 is 0.
    void show(Device device = Device::COMPUTER) {
        launch(1280, 800, device);
        view = stage().addChild(make<OneButtonView>());
        view->setupMe();
        button = view->button;
        for (const std::string_view type :
             {ButtonComponent::CLICK, ButtonComponent::CLICK_LOCKED, ButtonComponent::ROLL_OVER,
              ButtonComponent::MOUSE_DOWN, ButtonComponent::UNLOCK_MOUSE_STILL_OVER, ToggleButtonComponent::TOGGLE_ON,
              ToggleButtonComponent::TOGGLE_OFF})
            stage().addEventListener(
                type, this, [this](Event& event) { heard.push_back(event.type().substr(event.type().find('.') + 1)); });
    }

    // Five frames pass before the art is read, so a state change caused by the pointer has time to
    // show. The result is dereferenced, so the button must be showing some art.
    std::string look() {
        runFrames(5);
        return *button->shownArt();
    }

    std::shared_ptr<OneButtonView> view;
    std::shared_ptr<ButtonComponent> button;
    std::vector<std::string> heard;
};

TEST_F(Views, AButtonFollowsTheMouse) {
    show();
    const Point centre = button->globalBounds().centre();
    stage().pointerMove(centre);
    EXPECT_EQ(look(), "Go_rollOver_fra1");
    EXPECT_EQ(stage().cursor(), Cursor::Hand);
    stage().pointerDown(centre);
    EXPECT_EQ(look(), "Go_mouseDown_fra1");
    stage().pointerUp(centre);
    EXPECT_EQ(look(), "Go_default_fra1");
    EXPECT_THAT(heard, ElementsAre("RollOver", "MouseDown", "Click"));
}

// The toggle reports its two states in turn and adds no Click, RollOver or MouseDown of its own to
// the list. The list would also grow if a tap were handled both as a touch and as a mouse click.
TEST_F(Views, ATapClicksAButtonOnceAndSwitchesAToggle) {
    show(Device::TOUCH);
    EXPECT_EQ(button->position(), (Point{228, 92}));
    click(*button);
    click(*view->toggle);
    click(*view->toggle);
    EXPECT_THAT(heard, ElementsAre("RollOver", "MouseDown", "Click", "ToggleOn", "ToggleOff"));
}

TEST_F(Views, LockedAnsweredAndDeactivatedButtonsDoNotClick) {
    show();
    button->lockMe();
    click(*button);
    EXPECT_EQ(look(), "Go_default_fra1");
    button->unlockMe();
    // Taking the list out with exchange leaves it empty, so the later check covers the second half
    // alone. UnlockMouseStillOver arrives because the pointer still rests on the button after the
    // click.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ClickLocked", "UnlockMouseStillOver"));

    // Taking the view through deactivate and reactivate must not revive a button that was
    // deactivated by itself. Of the two clicks that follow, one is reported as ClickLocked and
    // neither as Click, and unlocking an answered button does not report the pointer over it.
    button->deactivateMe();
    view->deactivate();
    view->reactivate();
    click(*button);
    button->activateMe();
    button->correct();
    button->unlockMe();
    click(*button);
    EXPECT_THAT(heard, ElementsAre("ClickLocked"));
}

TEST_F(Views, APreparedStatePlaysOnceUnlessItLoops) {
    launch();
    // A label's state runs up to the next label, so locked covers frames 4 and 5, deactive 6 and
    // 7, correct just 8, and wrong 9 and 10.
    const ClipPtr art =
        ArtLibrary::fromBundle("test", R"({"clips": {"quiz": {"frames": 10, "layers": [{"box": [0, 0, 9, 9]}],
        "labels": {"default_fra": 1, "rollOver_fra": 2, "mouseDown_fra": 3, "locked_fra": 4, "deactive_fra": 6,
                   "correct_fra": 8, "wrong_fra": 9}}}})")
            .clip("quiz");
    const auto owner = make<QLComponent>();
    button = owner->createButton(std::make_shared<SpriteRipper>(), "Q", art, 100, 100, false, true, true);
    button->setupAnswerStates();
    button->enableStateLooping(false, false, true);
    button->setFrameSkip(0);
    button->enableMe();
    const auto afterTwoTicks = [this] {
        button->animateMe();
        button->animateMe();
        return *button->shownArt();
    };

    // With two frames per state, two ticks tell looping from playing once: locked goes fra1, fra2
    // and back to fra1, while deactive and wrong stop on fra2.
    button->lockMe();
    EXPECT_EQ(afterTwoTicks(), "Q_locked_fra1");
    button->deactivateMe();
    EXPECT_EQ(afterTwoTicks(), "Q_deactive_fra2");
    button->correct();
    EXPECT_EQ(button->shownArt(), "Q_correct_fra1");
    button->wrong();
    EXPECT_EQ(button->shownArt(), "Q_wrong_fra1");
    EXPECT_EQ(afterTwoTicks(), "Q_wrong_fra2");
}

TEST_F(Views, AButtonHearsOnlyTheInputsAskedForAndKeepsItsFirstIndex) {
    show();
    // The wanted inputs are changed while the button is disabled and take effect when it is
    // enabled again. The same click that gives three events elsewhere now gives just Click.
    button->disableMe();
    button->setupCustomMouseEventRequirements({.rollOver = false, .mouseDown = false});
    button->enableMe();
    click(*button);
    EXPECT_THAT(heard, ElementsAre("Click"));

    button->setArrayIndex(3);
    button->setArrayIndex(4);
    EXPECT_EQ(button->arrayIndex(), 3);
}

TEST_F(Views, AViewClearedByItsOwnButtonStaysQuietAndFreesItsPicturesAndCallbacks) {
    // Measured before show(), because building the view allocates pictures. The fixture still
    // holds the view and the button at the end, so the memory must be released by clearing, not by
    // destruction.
    const size_t bytesBefore = BitmapData::liveBytes();
    show();
    picture();
    const auto captured = std::make_shared<int>();
    view->setVocalPlaylistCompleteFunc([captured] {});
    view->setReturnFunc([captured] {});
    int ticks = 0;
    button->createQLTimer(nullptr, Seconds(1), 0, [&] { ++ticks; });
    button->enableTween();
    button->onTweenComplete([&] { ++ticks; });
    button->tweenXto(500);
    // The view is cleared from inside the dispatch of its own button's click, while a timer and a
    // tween are running. The code that sent the event must survive losing its data before the
    // handler returns.
    view->addEventListener(ButtonComponent::CLICK, this, [&] { view->clearViewData(); });
    click(*button);

    // Clearing twice must do no harm, and none of the later calls may restart anything. The button
    // stays at 500, the target of the first tween, without the completion callback being counted,
    // and the view stays at y 0 despite slideTo(-100).
    view->clearViewData();
    view->reactivate();
    view->slideTo(-100);
    button->enableMe();
    button->tweenXto(0);
    runFor(Seconds(2));

    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(button->enabled);
    EXPECT_EQ(button->x(), 500);
    EXPECT_EQ(view->y(), 0);
    EXPECT_EQ(view->numChildren(), 0u);
    EXPECT_EQ(BitmapData::liveBytes(), bytesBefore);
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(Views, AClearedViewNeitherBuildsNorSends) {
    show();
    for (const std::string_view type : {QLView::HIDE_KEYBOARD, AccomplishmentEvent::ACCOMPLISHMENT_ACHIEVED})
        stage().addEventListener(type, this, [this](Event& event) { heard.push_back(event.type()); });
    // An accomplishment is added before clearing; without one, sending would be refused for that
    // reason and the silence would prove nothing about the cleared view.
    view->addToAccomplishmentsAr("score", "12");
    view->clearViewData();

    view->setupMe();
    view->hideKeyboard();
    view->sendCustomEvent(QLView::HIDE_KEYBOARD);
    view->sendAccomplishmentEvent("won");

    EXPECT_EQ(view->numChildren(), 0u);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(Views, ItSlidesAndIsDraggedOnlyAsFarAsTheKeyboardIsHigh) {
    show(Device::TOUCH);
    view->centreOnText(500);
    runFor(Seconds(0.5));
    EXPECT_EQ(view->y(), -300);

    // Dragging is measured from where the press began. Moving up 200 from y -300 would give -500
    // but stops at -352; releasing 20 below the press gives -300 + 20 = -280, so the distance lost
    // at the limit is not carried over.
    view->enableSliding();
    stage().pointerDown({900, 300});
    stage().pointerMove({900, 100});
    EXPECT_EQ(view->y(), -352);
    stage().pointerUp({900, 320});
    EXPECT_EQ(view->y(), -280);

    view->closingKeyboard();
    runFor(Seconds(0.5));
    EXPECT_EQ(view->y(), 0);
}

TEST_F(Views, AccomplishmentsAreSentOnlyOnceThereAreSome) {
    show();
    stage().addEventListener(AccomplishmentEvent::ACCOMPLISHMENT_ACHIEVED, this,
                             [this](AccomplishmentEvent& event) { heard.push_back(event.accomplishmentName()); });
    // Sending with an empty list logs an error and sends no event, which is why "early" is absent.
    view->sendAccomplishmentEvent("early");
    view->addToAccomplishmentsAr("score", "12");
    view->sendAccomplishmentEvent("won");

    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("without adding one first")));
    EXPECT_THAT(heard, ElementsAre("won"));
}

TEST_F(Views, AComponentRestacksItsChildrenAndHoldsEventsBackWhileLocked) {
    const auto owner = stage().addChild(make<QLComponent>());
    const auto ripper = std::make_shared<SpriteRipper>();
    const auto first = owner->createButton(ripper, "first", "assets.parts.Button");
    const auto second = owner->createButton(ripper, "second", "assets.parts.Button");
    // The new order puts the second button at the bottom of the stack; the null entry is skipped
    // and leaves no hole.
    owner->reorderComponents({second, nullptr, first});
    EXPECT_THAT(owner->children(), ElementsAre(second, first));

    stage().addEventListener("ping", this, [this] { heard.push_back("ping"); });
    owner->lockMe();
    // A locked component withholds the first call and writes a console message; passing true lets
    // the second through. One ping is therefore heard for two calls.
    owner->sendEvent("ping");
    owner->sendEvent("ping", true);
    EXPECT_THAT(heard, ElementsAre("ping"));
    EXPECT_THAT(console, HasSubstr("[object QLComponent] tried to call sendEvent(ping) but it is locked."));
}

} // namespace
} // namespace zd
