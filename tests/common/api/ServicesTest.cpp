/*
 * Sends service notifications on a core and checks what reaches a loopback server, which popups
 * and errors come back, and how the user's balances change. A test usually tells the server how to
 * answer, sends a notification and lets the traffic settle before it looks. The take calls empty
 * what they return, so a check sees just what has come since the previous one. User, token, clock
 * and proxy list are singletons shared by the code under test. The last fixture moves the time by
 * hand to test the limit on error notices.
 */
#include "ApiTest.h"
#include "common/api/commands/ProxyControllers.h"
#include "common/api/commands/ServiceControllers.h"
#include "common/api/proxies/QLProxy2.h"
#include "common/api/services/SharedExerciseResultsVO.h"
#include "common/api/services/UserDataEntry.h"
#include "common/model/AccomplishmentVO.h"
#include "common/model/AirbrakeVO.h"
#include "common/model/AuthenticityTokenVO.h"
#include "common/model/FlashVarsVO.h"
#include "common/model/RunningProxiesVO.h"
#include "common/model/UserVO.h"
#include "common/tools/ExerciseAnalyticsEvent.h"
#include "common/tools/IntercomAnalyticsEvent.h"
#include "common/tools/QLJson.h"
#include "platform/net/Url.h"

namespace zd {
namespace {

using namespace testing;

const std::string ACCOMPLISHMENTS = "/api/tablet/v1/accomplishments.json";
const std::string SAVING = "showSavingPopup: Saving data.\n Please wait.";
const std::string DONE = "hideSavingPopup";
const std::string NOT_SAVED = "showErrorPopup: Could not save accomplishment data.\n \n Please try again later.";

class Services : public ApiTest {
protected:
    Services() {
        user.populateVO(7, "ann", "en-au", 7);
        user.setCredits(100);
        user.setPoints(0);
        AuthenticityTokenVO::getInstance().setAuthenticityToken("auth");
    }
    // Runs after every test of this fixture, so a call that leaves its proxy running fails the
    // very test that made it.
    ~Services() override { EXPECT_THAT(RunningProxiesVO::getInstance().runningProxyNamesAr(), IsEmpty()); }

    void send(std::string_view name, Body body) {
        core.sendNotification(name, std::move(body));
        settle();
    }

    static AccomplishmentEvent accomplishment(std::string_view type = "game") {
        return {"quiz", Json::array({1}), 7, type, "T"};
    }

    ExerciseAnalyticsEvent exercise() {
        ExerciseAnalyticsEvent event("st", "", "et", "e1", "g1");
        event.setSubject("maths");
        // Errors reported up to here are dropped, so a test that lists the expected errors exactly
        // finds only those of the sending itself.
        takeErrors();
        return event;
    }

    Texts heardForAnswer(const std::string& body) {
        server.on(ACCOMPLISHMENTS, {.body = body});
        send(Names::SEND_ACCOMPLISHMENT_DATA, accomplishment());
        return takeHeard();
    }

    UserVO& user = UserVO::getInstance();
};

// An empty default answer is enough, since only the requests are compared. The form body is
// decoded first so that the expected JSON can be written plainly. The cases also fix the field
// order, the drop of a fraction (2.7 credits are spent as 2) and the key of the name: exercise_key
// for an exercise, name for a game.
TEST_F(Services, EachCallGoesOverTheWireAsTheServerExpects) {
    server.otherwise([](const auto&) { return LoopbackServer::Answer{}; });
    const std::string stamp = "timestamp=" + NOW;
    const std::tuple<std::string_view, Body, std::string, std::string> cases[] = {
        {Names::SEND_ACCOMPLISHMENT_DATA, accomplishment(), ACCOMPLISHMENTS,
         R"(authenticity_token=auth&user_id=7&data={"type":"game","token":"T","accomplishments":[1],"name":"quiz"})"},
        {Names::SEND_ACCOMPLISHMENT_DATA, accomplishment("exercise"), ACCOMPLISHMENTS,
         R"(authenticity_token=auth&user_id=7&data={"type":"exercise","token":"T","accomplishments":[1],"exercise_key":"quiz"})"},
        {Names::SPEND_CREDITS, 2.7, "/api/tablet/v1/spend", stamp + "&authenticity_token=auth&user_id=7&spent=2"},
        {Names::SAVE_USER_DATA, UserDataEntry{"k", "v"}, "/api/tablet/v1/user_data_store",
         stamp + "&user_id=7&name=k&data=v&authenticity_token=auth"},
        {Names::SEND_EXERCISE_ANALYTICS_EVENT, exercise(), "/api/exercise_analytics",
         stamp + R"(&authenticity_token=auth&student_id=7&exercise_data={"score_type":"st","subject":"maths",)" +
             R"("exercise_type":"et","exe_id":"e1","finish_result":null,"guid":"g1"})"},
        {Names::SEND_INTERCOM_ANALYTICS_EVENT, IntercomAnalyticsEvent("won", {{"level", 3}}), "/api/analytics/events",
         stamp + R"(&authenticity_token=auth&student_id=7&event_data={"event":{"event_name":"won","level":3}})"},
    };
    for (const auto& [name, body, path, form] : cases) {
        send(name, body);
        EXPECT_THAT(server.requests().back(),
                    FieldsAre("POST", path, "", "application/x-www-form-urlencoded", ResultOf(percentDecode, form), _));
    }

    // A key becomes one path segment. A bare slash or question mark would split the path or begin
    // the query, and two bare dots would be resolved as the parent folder, so even dots are
    // escaped.
    const std::pair<const char*, std::string> keys[] = {{"a/b?c", "a%2Fb%3Fc"}, {"..", "%2E%2E"}};
    for (const auto& [key, segment] : keys) {
        send(Names::REQUEST_USER_DATA, key);
        EXPECT_THAT(server.requests().back(),
                    FieldsAre("GET", "/api/tablet/v1/user_data_store/" + segment + "/7", stamp, "", "", _));
    }
}

// No answer is set up on the server, so each call is expected to fail. The two analytics calls
// report their error but show the user nothing.
TEST_F(Services, EachFailureHasItsOwnReportAndPopup) {
    const std::string later = "\n \n Please try again later.";
    const std::tuple<std::string_view, Body, std::string, Texts> cases[] = {
        {Names::SEND_ACCOMPLISHMENT_DATA, accomplishment(), "Error Sending Accomplishment", {SAVING, DONE, NOT_SAVED}},
        {Names::SPEND_CREDITS,
         5,
         "Error spending credits",
         {SAVING, DONE, "showErrorPopup: Could not deduct your credits." + later}},
        {Names::REQUEST_USER_DATA,
         "k",
         "Loading user_data_store data",
         {DONE, "showErrorPopup: Could not load user data." + later}},
        {Names::SAVE_USER_DATA,
         UserDataEntry{},
         "Saving user_data_store data",
         {DONE, "showErrorPopup: Could not save user data" + later}},
        {Names::SEND_EXERCISE_ANALYTICS_EVENT, exercise(), "Error sending Exercise Analytics", {}},
        {Names::SEND_INTERCOM_ANALYTICS_EVENT, IntercomAnalyticsEvent("won"), "Error sending Intercom Analytics", {}},
    };
    for (const auto& [name, body, error, heard] : cases) {
        send(name, body);
        EXPECT_THAT(takeErrors(), ElementsAre(error));
        EXPECT_EQ(takeHeard(), heard);
    }
    EXPECT_EQ(user.credits(), 100);
}

TEST_F(Services, OverlappingCallsAreAllAnsweredEachWithItsOwnValues) {
    server.otherwise(
        [](const auto& request) { return LoopbackServer::Answer{request.body.ends_with("spent=1") ? 500 : 200}; });
    // All three go out before anything settles, so an answer booked against the wrong call would
    // show. Only the spending of 1 gets status 500, which leaves 100 - 20 - 30 = 50.
    for (const int amount : {1, 20, 30}) core.sendNotification(Names::SPEND_CREDITS, amount);
    settle();
    EXPECT_EQ(user.credits(), 50);
    EXPECT_THAT(takeHeard(), Contains("spendCreditsSuccess").Times(2));
    EXPECT_THAT(takeErrors(), SizeIs(1));
}

// The balances rise before any popup is taken: credits 100 + 5 + 10 + 3 = 118, points 0 + 40 = 40.
// The popups have an order of their own, with the plain credits last although they lead the
// answer. The 3 credits within the exercise results get no popup in this queue.
TEST_F(Services, AwardsBecomePopupsInOrderAndRaiseTheBalances) {
    EXPECT_THAT(heardForAnswer(R"({"token": "T", "awards": [{"credits": 5}, {"badge": "Owl"},
        {"task_bonus": 10, "gifted_shop_item": "Hat", "unlock": "Cave"},
        {"exercise_results": {"score": 80, "time": 95, "credits": 3, "points": 40, "prize_wheel": "show"}}]})"),
                ElementsAre(SAVING, DONE, "userVoUpdated", "userVoUpdated", "showAwardSuccessPopup",
                            "sendExerciseReportSuccess"));
    EXPECT_EQ(user.credits(), 118);
    EXPECT_EQ(user.points(), 40);

    Texts popups;
    // Reading the current message does not remove it, so the loop ends only because of the splice.
    for (auto& awards = AccomplishmentVO::getInstance(); awards.hasAwardsRemaining(); awards.spliceUsedAward())
        popups.push_back(*awards.getCurAwardPopupMsg());
    EXPECT_THAT(popups, ElementsAre(HasSubstr("Owl"), "You have unlocked \nCave!", "You have received the\nHat!",
                                    EndsWith("earned 10 bonus credits!"), "You have earned 5 credits!"));

    const auto& results = SharedExerciseResultsVO::getInstance();
    EXPECT_EQ(results.timeString(), "01:35");
    EXPECT_EQ(results.accuracy, 80);
    EXPECT_EQ(results.numOfHintsUsed(), 0);
    EXPECT_TRUE(results.showPrizeWheel);
}

// A foreign token ends quietly, while an errors list and an unreadable page both show the popup
// for unsaved data. The login marker is recognised in text that is not JSON and has its own popup.
TEST_F(Services, AnAccomplishmentAnswerThatIsNotOursOrNotJsonAwardsNothing) {
    EXPECT_THAT(heardForAnswer(R"({"token": "other", "awards": [{"credits": 5}]})"), ElementsAre(SAVING, DONE));
    EXPECT_THAT(heardForAnswer(R"({"token": "T", "errors": ["no"]})"), ElementsAre(SAVING, DONE, NOT_SAVED));
    EXPECT_THAT(heardForAnswer("<p>user_login_required"), ElementsAre(SAVING, DONE, HasSubstr("no longer logged in")));
    EXPECT_THAT(heardForAnswer("<html>"), ElementsAre(SAVING, DONE, NOT_SAVED));
    // Reports from all four answers are gathered here, and just one of them led to a report.
    EXPECT_THAT(takeErrors(), ElementsAre("Error Sending Accomplishment"));
    EXPECT_EQ(user.credits(), 100);
}

// The request still goes out, but with neither name nor exercise_key, so its JSON ends right after
// the accomplishments.
TEST_F(Services, AnAccomplishmentOfAnUnknownTypeGoesWithoutItsName) {
    server.on(ACCOMPLISHMENTS, {});
    send(Names::SEND_ACCOMPLISHMENT_DATA, accomplishment("odd"));
    EXPECT_THAT(percentDecode(server.requests().at(0).body), EndsWith(R"("accomplishments":[1]})"));
    EXPECT_THAT(takeErrors(), Contains("Switch not found"));
}

TEST_F(Services, TheCallsForAWebPageDoNothingAndACommandReportsANameThatIsNotItsOwn) {
    send(Names::MAKE_EXTERNAL_INTERFACE_CALL, ExternalInterfaceCall{"Game", "finished"});
    send(Names::MAKE_FLASH_BRIDGE_EXTERNAL_INTERFACE_CALL, BridgeCall{"finished"});
    EXPECT_THAT(takeErrors(), IsEmpty());

    // These controllers are registered under names that they do not handle, and each must report
    // that instead of acting.
    core.registerCommand<ExternalInterfaceController>("page");
    core.registerCommand<CreditsAndPointsController>("credits");
    core.registerCommand<ClearAllProxiesController>("clear");
    for (const char* name : {"page", "credits", "clear"}) {
        core.sendNotification(name);
        EXPECT_THAT(takeErrors(), ElementsAre("Switch not found")) << name;
    }
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(Services, AnyProxyCanSendTheAccomplishmentsThatItQueued) {
    server.on(ACCOMPLISHMENTS, {});
    const auto proxy = make<QLProxy2>("game", "core");
    proxy->addToAccomplishmentsAr("score", "9");
    proxy->sendAccomplishmentEvent("quiz");
    // Disposing before the traffic settles shows that the request does not depend on the proxy
    // that started it.
    proxy->dispose();
    settle();
    EXPECT_THAT(percentDecode(server.requests().at(0).body), HasSubstr(R"("accomplishments":[{"score":"9"}])"));
}

// A body that contains Error is dropped without a popup although its request succeeds, unlike a
// failed request, which shows one.
TEST_F(Services, StoredDataIsDeliveredUnlessItSpeaksOfAnError) {
    server.on("/api/tablet/v1/user_data_store/good/7", {.body = "level=3"});
    server.on("/api/tablet/v1/user_data_store/bad/7", {.body = "An Error"});
    send(Names::REQUEST_USER_DATA, "bad");
    EXPECT_THAT(takeHeard(), IsEmpty());
    send(Names::REQUEST_USER_DATA, "good");
    EXPECT_THAT(lastBody().as<UserDataEntry>(), FieldsAre("good", "level=3"));
}

using Accomplishments = ModelTest;

TEST_F(Accomplishments, NoneIsSentWithoutAUserOrFromADevelopmentPage) {
    FlashVarsVO::getInstance().populateVO({.isDevelopmentHTML = true});
    using Names = QLNotifications;
    // The recorder also listens for the saving popup, because that one would reveal a real
    // sending.
    const auto recorder =
        make<NotificationRecorder>("Recorder", Mediator::Interests{Names::SHOW_TIP_POPUP, Names::SHOW_SAVING_POPUP});
    Facade& core = Facade::obtain<Facade>("core");
    registerSharedCommands(core);
    core.registerMediator(recorder);
    const AccomplishmentEvent event("quiz", Json::array({1}), 7, "game", "T");

    // Without a user not even the tip appears, so the check for a user takes precedence over the
    // one for a development page.
    core.sendNotification(Names::SEND_ACCOMPLISHMENT_DATA, event);
    EXPECT_THAT(recorder->takeShort(), IsEmpty());
    UserVO::getInstance().populateVO(7, "ann", "en-au", 7);
    core.sendNotification(Names::SEND_ACCOMPLISHMENT_DATA, event);
    EXPECT_THAT(recorder->takeShort(), ElementsAre(StartsWith("showTipPopup: Normally we'd make a call")));
}

class ErrorNotices : public ApiTest {
protected:
    ErrorNotices() {
        AirbrakeVO::getInstance().projectId = "1";
        AirbrakeVO::getInstance().apiKey = "key";
    }

    /// The number of notices that have arrived once these errors are reported.
    size_t report(int count, const LogValues& values = {}) {
        for (int sent = 0; sent < count; ++sent)
            core.sendNotification(Names::SEND_ERROR_REPORT, ErrorReport{QLError("oops"), values});
        settle();
        // This is the total since the test began, so a report that is held back shows as an
        // unchanged number.
        return server.requests().size();
    }
};

// The trail is numbered backwards from the latest notification, so newer gets 000 and older 001. A
// password is masked whole, while in an address only the value of auth_token is, and the rest
// stays readable.
TEST_F(ErrorNotices, ANoticeCarriesTheTrailAndTheServersButNoSecret) {
    for (const char* name : {"older", "newer"}) NotificationStackTraceVO::getInstance().addNotification(name);
    ASSERT_EQ(report(1, {{"url", "/a?auth_token=s3cr3t"}, {"password", "s3cr3t"}}), 1u);
    const Json notice = QLJson::parse(server.requests()[0].body);
    EXPECT_EQ(
        notice["params"].dump(),
        R"x({"url":"/a?auth_token=***","password":"***","_notification(001)":"older","_notification(000)":"newer"})x");
    EXPECT_EQ(QLJson::text(notice["environment"], "Current Server"), server.url());
}

// The eleventh error is dropped, and at exactly six hours, 21,600,000 milliseconds, one more is
// still held back. A millisecond later ten of the next eleven go, which makes 20.
TEST_F(ErrorNotices, AfterTenNoticesNoneGoesForSixHoursWhateverBefallsTheProxies) {
    EXPECT_EQ(report(11), 10u);
    // Neither leaving the app nor clearing the proxies may start the count afresh.
    core.sendNotification(Names::DEACTIVATE_APP);
    core.sendNotification(Names::CLEAR_ALL_PROXIES);
    pass(Milliseconds(21'600'000));
    EXPECT_EQ(report(1), 10u);
    pass(Milliseconds(1));
    EXPECT_EQ(report(11), 20u);
    EXPECT_THAT(takeHeard(), IsEmpty());

    Facade::removeCore("core");
    EXPECT_THAT(RunningProxiesVO::getInstance().runningProxyNamesAr(), IsEmpty());
}

TEST_F(ErrorNotices, TheSixHoursAreCountedByTheAppsClockWhenTheCalendarIsSetBack) {
    Clock& clock = Clock::getInstance();
    EXPECT_EQ(report(10), 10u);
    // The calendar goes back 24 hours and then forward by six, so by its reading the tenth notice
    // still lies in the future. Only the app's clock shows that the wait is over.
    clock.setEpochMillis(clock.epochMillis() - std::chrono::milliseconds(std::chrono::hours(24)).count());
    pass(Milliseconds(21'600'001));
    EXPECT_EQ(report(1), 11u);
}

} // namespace
} // namespace zd
