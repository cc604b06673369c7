/*
 * Checks how events travel from a target up to the stage, how listeners are told apart, removed
 * and kept alive during a dispatch, and where their exceptions go. Most tests add listeners that
 * append to heard, dispatch by hand or by running frames, and compare the entries. The UTF-8
 * conversions are tested at the end, without the fixture.
 */
#include "platform/core/Console.h"
#include "platform/core/Utf8.h"
#include "platform/display/Shape.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

using testing::ElementsAre;

struct Events : PlatformTest {
    void note(Event& event) { heard.push_back(event.type()); }

    std::vector<std::string> heard;
};

TEST_F(Events, BubbleUpToTheStageUntilStopped) {
    const auto parent = stage().addChild(make<Sprite>());
    const auto child = parent->addChild(make<Sprite>());
    stage().addEventListener("ping", this, [&](Event& event) {
        EXPECT_EQ(event.target(), child.get());
        heard.push_back("stage");
    });
    parent->addEventListener("ping", this, [&] { heard.push_back("parent"); });

    // This event does not bubble and the child has no listener yet, so nobody hears it. Just the
    // bubbling one after it leaves entries, the parent's before the stage's.
    child->dispatchEvent(Event("ping"));
    child->dispatchEvent(Event::bubbling("ping"));
    // Added before the other listener and so called first, it keeps the event from the child's
    // second listener as well as from the parent and the stage.
    child->addEventListener("ping", this, [](Event& event) { event.stopImmediatePropagation(); });
    child->addEventListener("ping", this, &Events::note);
    child->dispatchEvent(Event::bubbling("ping"));

    EXPECT_THAT(heard, ElementsAre("parent", "stage"));
}

TEST_F(Events, OnlyCancelableEventsCanBeCancelled) {
    // The listener asks to cancel both events, but the request counts for the cancelable one
    // alone, whose dispatch then answers false.
    stage().addEventListener("ask", this, [](Event& event) { event.preventDefault(); });
    EXPECT_TRUE(stage().dispatchEvent(Event("ask")));
    EXPECT_FALSE(stage().dispatchEvent(Event("ask", false, true)));
}

TEST_F(Events, AListenerIsAddedOnceAndEndsWithItsOwner) {
    auto owner = make<Object>();
    for (int time = 0; time < 2; ++time) {
        stage().addEventListener("a", this, &Events::note);
        // Both passes evaluate the same lambda expression for the same owner, which counts as one
        // listener, just as the method does. Different lambdas of one owner stay separate.
        stage().addEventListener("a", owner.get(), [&] { heard.push_back("lambda"); });
    }
    stage().dispatchEvent(Event("a"));
    owner.reset();
    stage().removeEventListener("a", this, &Events::note);
    stage().dispatchEvent(Event("a"));

    EXPECT_THAT(heard, ElementsAre("a", "lambda"));
}

TEST_F(Events, ListenersChangedDuringADispatch) {
    stage().addEventListener("a", this, [&] {
        // This takes away the owner's listeners for "a", both the one now running and the one
        // still to come. The running lambda must outlast its removal, since it goes on to use what
        // it captured. The listener it adds has to wait for the next dispatch.
        stage().removeEventListener("a", this);
        stage().addEventListener("a", this, [&] { heard.push_back("added"); });
    });
    stage().addEventListener("a", this, [&] { heard.push_back("removed"); });

    stage().dispatchEvent(Event("a"));
    EXPECT_THAT(heard, ElementsAre());
    stage().dispatchEvent(Event("a"));
    EXPECT_THAT(heard, ElementsAre("added"));
}

TEST_F(Events, AnObjectRemovedInsideItsOwnHandlerLastsUntilTheEventEnds) {
    struct Screen : Sprite {
        Screen() { Clock::getInstance().addEventListener(Clock::ENTER_FRAME, this, &Screen::onFrame); }
        void onFrame() {
            // The parent's handler empties the stage during this call, which drops the last owner
            // of the screen, yet the screen still adds a child afterwards. It must therefore live
            // until the frame event is over, and the gameOver must still climb to the stage.
            dispatchEvent(Event::bubbling("gameOver"));
            addChild(make<Shape>(Rect{0, 0, 1, 1}, Pixel{}));
        }
    };
    // Makes sure that the stage exists before the objects are counted, so that it is not taken for
    // one left over.
    stage();
    const size_t before = DisplayObject::liveCount();
    stage().addChild(make<Sprite>())->addChild(make<Screen>());
    stage().children()[0]->addEventListener("gameOver", this, [] { stage().removeChildren(); });
    stage().addEventListener("gameOver", this, &Events::note);

    runFrames(2);

    EXPECT_THAT(heard, ElementsAre("gameOver"));
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(Events, AHandlerThatThrowsEndsOnlyItsOwnEvent) {
    Clock::getInstance().addEventListener(Clock::ENTER_FRAME, this, [] { throw std::runtime_error("broken"); });
    Clock::getInstance().addEventListener(Clock::ENTER_FRAME, this, &Events::note);

    // In both frames the first listener throws and the second is still called. The messages are
    // collected in uncaught, and taking them out leaves it empty.
    runFrames(2);

    EXPECT_EQ(heard.size(), 2u);
    EXPECT_THAT(std::exchange(uncaught, {}), ElementsAre("broken", "broken"));
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(decodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(encodeUtf8(U"aé€😀"), "aé€😀");
    // In turn: a continuation byte with nothing before it, an overlong form of the slash, a
    // sequence cut short, a surrogate, and a value above U+10FFFF. Whatever comes out must consist
    // of replacement characters.
    for (const char* malformed : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(decodeUtf8(malformed).find_first_not_of(U'\uFFFD'), std::u32string::npos);
}

} // namespace
} // namespace zd
