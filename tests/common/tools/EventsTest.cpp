/*
 * Covers the events that the modules send each other, the lookups behind their fields, and the
 * keyboard. Event texts are compared whole, including how absent values are written. Failed
 * lookups return none and raise the logger's error count, which is how the tests tell an expected
 * none from a reported one. The keyboard tests press keys on the stage and then ask the manager,
 * or listen to what it relays.
 */
#include "common/tools/AccomplishmentConsts.h"
#include "common/tools/AccomplishmentEvent.h"
#include "common/tools/DownloadEvent.h"
#include "common/tools/ExerciseAnalyticsEvent.h"
#include "common/tools/IntercomAnalyticsEvent.h"
#include "common/tools/KeyboardConsts.h"
#include "common/tools/KeyboardManager.h"
#include "common/tools/PopupEvent.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"
#include "common/tools/QLTrackEvent.h"
#include "common/tools/SubjectConsts.h"
#include "platform/host/Application.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

using SharedEvents = PlatformTest;
using Keys = PlatformTest;

TEST_F(SharedEvents, DescribeThemselves) {
    EXPECT_EQ(CustomEvent("name").toString(), "");
    EXPECT_EQ(CustomEvent("name", Json{{"a", 1}}).toString(), "{\n\ta:1,\n\n}");
    EXPECT_EQ(PopupEvent(PopupEvent::OK_CLICK, "Hi").toString(), "[PopupEvent.OkClick eventBody=\"Hi\"]");
    EXPECT_EQ(DownloadEvent(DownloadEvent::FILE_BLOCKED, 3).toString(), "[DownloadEvent.fileBlocked eventBody=3]");
    EXPECT_EQ(AccomplishmentEvent("won", Json::array({1}), 7, "quests", "t").toString(),
              R"([won accomplishments=[1] userId=7 accomplishmentType="quests" token="t"])");
    // The subject is passed as "Spelling" and comes out in lower case, and a finish result that
    // wasn't given is written as null.
    EXPECT_EQ(ExerciseAnalyticsEvent("s", "Spelling", "quiz", "7", "now").toString(),
              "ExerciseAnalyticsEvent [scoreType: s, subject: spelling, exerciseType: quiz, exeId: 7, finishResult: "
              "null, timestamp: now]");
    // An empty label and a value of zero are left out of the text.
    EXPECT_EQ(QLTrackEvent("c", "a", "", 0).toString(), "TrackEvent [category: c, action: a]");
    EXPECT_EQ(QLTrackEvent("c", "a", "l", 3, {{"k", 1}}).toString(),
              R"(TrackEvent [category: c, action: a, label: l, value: 3, extra params: {"k":1}])");
    EXPECT_EQ(IntercomAnalyticsEvent("e").toString(), "IntercomAnalyticsEvent [eventName: e, additionalParams: ]");
    EXPECT_EQ(IntercomAnalyticsEvent("e", {{"b", "x"}, {"a", 2}}).toString(),
              "IntercomAnalyticsEvent [eventName: e, additionalParams: , b: x, a: 2]");
}

TEST_F(SharedEvents, AnAccomplishmentKeepsTheTokenOfItsMaking) {
    Clock::getInstance().setEpochMillis(1234);
    // The token is put together here from the clock's 1234 and the user id 42; a copy made frames
    // later must carry the same one.
    const AccomplishmentEvent event("quiz", Json::array({"won"}), 42);
    runFrames(5);
    const Body body = event;
    const auto& copy = body.as<AccomplishmentEvent>();
    EXPECT_EQ(copy.token(), "?timestamp=1234-42");
    // No type was passed, so this is the default; "quiz" is the event's own type.
    EXPECT_EQ(copy.accomplishmentType(), "game");
    EXPECT_EQ(QLJson::stringify(copy.accomplishments()), "[\"won\"]");
}

TEST_F(SharedEvents, UnknownSubjectsAndMilestonesAreReported) {
    EXPECT_EQ(SubjectConsts::translateFromVarnsSubjectNamesToFlashSubjectName("GRAMMAR_AND_PUNCTUATION"), "Grammar");
    EXPECT_EQ(ExerciseAnalyticsEvent("score", "Grammar", "quiz", "7", "now").subject(), "grammar");
    EXPECT_TRUE(AccomplishmentConsts::getMinigameMilestoneFromLevel(3));
    EXPECT_FALSE(AccomplishmentConsts::getMinigameMilestoneFromLevel(-1));
    // Still zero, so the none for level -1 came without a report, unlike the one for level 4
    // below.
    EXPECT_EQ(QLLogger::errorCount(), 0);

    // The lookup minds the case: "Grammar" is known and "grammar" is not.
    EXPECT_FALSE(ExerciseAnalyticsEvent("score", "grammar", "quiz", "7", "now").subject());
    EXPECT_FALSE(AccomplishmentConsts::getMinigameMilestoneFromLevel(4));
    EXPECT_FALSE(SubjectConsts::translateFromVarnsSubjectNamesToFlashSubjectName("juggling"));
    // One report for each of the three failed lookups above.
    EXPECT_EQ(QLLogger::errorCount(), 3);
}

TEST_F(Keys, AreHeldUntilReleasedOrTheAppLosesTheFocus) {
    const auto manager = make<KeyboardManager>(stage());
    stage().keyDown(65);
    stage().keyDown(KeyboardEvent::BACK);
    EXPECT_TRUE(manager->isKeyDown(65));
    stage().keyUp(65);
    EXPECT_TRUE(manager->isKeyUp(65));
    EXPECT_TRUE(manager->isKeyDown(KeyboardEvent::BACK));
    // The back key never gets a key-up here; losing the focus has to release it, or it would count
    // as held from then on.
    Application::getInstance().deactivate();
    EXPECT_TRUE(manager->isKeyUp(KeyboardEvent::BACK));
}

TEST_F(Keys, AreRelayedOnlyWhileEnabled) {
    const auto manager = make<KeyboardManager>(stage());
    std::vector<char32_t> heard;
    manager->addEventListener(KeyboardManager::KEY_DOWN, this, [&heard](CustomEvent& event) {
        heard.push_back(event.eventBody().as<KeyboardEvent>().charCode);
    });
    // Pressed before the manager is enabled, so it isn't relayed.
    stage().keyDown(65, 'a');
    manager->enable();
    stage().keyDown(66, 'b');
    stage().keyUp(66, 'b');
    // Clearing is final: the enable after it doesn't bring the relay back, and 'c' goes unheard.
    manager->clearKeyboardManager();
    manager->enable();
    stage().keyDown(67, 'c');
    EXPECT_THAT(heard, testing::ElementsAre(U'b'));
}

TEST_F(Keys, NinetyOneCharactersMayBeTyped) {
    int allowed = 0;
    for (int code = 0; code < 256; ++code)
        allowed += KeyboardConsts::canCharacterBeAppended(std::string(1, static_cast<char>(code)));
    // Printable ASCII has 95 characters, and the backslash, bar, backquote and tilde are refused,
    // which leaves 91.
    EXPECT_EQ(allowed, 91);
    // Exactly one character is accepted at a time, so a pair and an empty text fail too.
    for (const char* text : {"\\", "|", "`", "~", "ab", ""}) EXPECT_FALSE(KeyboardConsts::canCharacterBeAppended(text));
}

} // namespace

} // namespace zd
