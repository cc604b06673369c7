/*
 * Follows log lines to the console and errors to the report callback, and checks that secrets are
 * masked on the way. The console text gathered by the base fixture is compared directly, while
 * reported errors are collected as a message followed by the values as JSON. The callback can be
 * set once, so a test that needs reports installs its collector before it tries another.
 */
#include "common/tools/QLLogger.h"

#include "common/tools/ObjectTool.h"
#include "common/tools/QLJson.h"
#include "common/tools/Secrets.h"
#include "platform/core/Console.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Logger : PlatformTest {
    void collectReports() {
        // The callback holds a pointer to this fixture, so it's usable only as long as the fixture
        // lives.
        QLLogger::setSendErrorReportCallback([this](const QLError& error, const LogValues& values) {
            reports.push_back(error.message() + " " + QLJson::stringify(values.json()));
        });
    }

    std::vector<std::string> reports;
};

TEST_F(Logger, ALongLineNamesTheTimeAndTheCaller) {
    Clock::getInstance().setEpochMillis(1'700'000'000'999);
    QLLogger::info("hello");
    // The expected line number is that of the statement directly above, so nothing may be put
    // between the two.
    const std::string line = std::to_string(__LINE__ - 1);
    // The 999 milliseconds are cut off, not rounded up to the next second.
    EXPECT_EQ(console, "2023-11-14 22:13:20 [QLLoggerTest.cpp - TestBody() : " + line + "] -  INFO hello\n");
}

TEST_F(Logger, AShortLineIsTheLevelAndTheMessage) {
    // The second argument, false, leaves out the time and the caller.
    QLLogger::warning("careful", false);
    QLLogger::important("look", false);
    QLLogger::object(Json{{"b", 1}, {"a", "x"}});
    QLLogger::event(Event("click"));
    QLLogger::bigBreak();
    EXPECT_EQ(console, "WARN careful\nIMPORTANT look\nOBJ {\"b\":1,\"a\":\"x\"}\nEVENT click\nDEBUG " +
                           std::string(124, '-') + "\n");
}

TEST_F(Logger, ErrorsGoToTheFirstCallbackOnly) {
    // With no callback set the error ends as a warning on the console, yet it's counted: it is the
    // first of the 7 at the end.
    QLLogger::error(QLError("early"));
    EXPECT_THAT(console, HasSubstr("WARN Can't the send error report. The callback has not been set!"));
    collectReports();
    // Refused with a warning; were it to replace the first callback, the next error would fail the
    // test.
    QLLogger::setSendErrorReportCallback([](auto&, auto&) { FAIL(); });
    EXPECT_THAT(console, HasSubstr("WARN _sendErrorReportCallback has already been set!"));

    // Emptied so that the check at the end proves that reported errors print nothing.
    console.clear();
    QLLogger::error(QLError("bare"));
    QLLogger::error(QLError("one"), {{"name", "x"}});
    QLLogger::error(QLError("many"), {{"n", 3}, {"on", true}, {"none", std::optional<int>()}, {"list", Json{1, 2}}});
    QLLogger::error(QLError("whole"), Json{{"a", 1.5}});
    QLLogger::switchNotFound(std::string("up"));
    // An exception that escapes a turn of the event loop is reported like any other error, without
    // values.
    runTurn([] { throw std::logic_error("thrown"); });

    EXPECT_THAT(reports,
                ElementsAre("bare null", R"(one {"name":"x"})", R"(many {"n":3,"on":true,"none":null,"list":[1,2]})",
                            R"(whole {"a":1.5})", R"(Switch not found {"sw":"up"})", "thrown null"));
    EXPECT_EQ(console, "");
    EXPECT_EQ(QLLogger::errorCount(), 7);
}

TEST_F(Logger, LinesAndDumpsHideSecrets) {
    // Each secret is the same "s3", so a single search of the console covers them all.
    const Json answer{
        {"authToken", "s3"}, {"password", "s3"}, {"user", {{"access_token", {"s3"}}, {"url", "/a?auth_token=s3"}}}};
    QLLogger::debug("GET /games?auth_token=s3&app=1", false);
    ObjectTool::traceOutObject(answer, "Answer");
    QLLogger::object(answer.at("user"));
    EXPECT_THAT(console, testing::Not(HasSubstr("s3")));
    EXPECT_THAT(console, HasSubstr("DEBUG Answer\n   authToken: received\n   password: ***\n"
                                   R"(   user: {"access_token":"***","url":"/a?auth_token=***"})"));
}

TEST(Secrets, AreMaskedInEveryFormOfText) {
    // Where a value ends depends on how its text is encoded. After a plain "=", an escaped %26
    // belongs to the value, which runs on to the real "&"; after an escaped %3D, that same %26
    // ends it. A quoted value ends at its first quote that isn't escaped, one level deeper inside
    // a nested string. A list, or a string that is cut short, is masked to the end of the text.
    // The last three cases hold the word without a value and stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"/a?auth_token=abc&b=1", "/a?auth_token=***&b=1"},
        {"failed: /a?access_token=abc timed out", "failed: /a?access_token=*** timed out"},
        {"user[password]=%22a%26b%20c&x=1", "user[password]=***&x=1"},
        {"next=%2Fa%3Fauth_token%3Dabc%26b%3D1", "next=%2Fa%3Fauth_token%3D***%26b%3D1"},
        {R"({"Password" : "a\"b, c%22d\\","n":1})", R"({"Password" : "***","n":1})"},
        {R"({"auth_token":123,"n":1})", R"({"auth_token":***,"n":1})"},
        {R"({"password":["a","b"]})", R"({"password":***)"},
        {R"({"access_token":"cut sho)", R"({"access_token":"***)"},
        {R"("{\"password\":\"a\\\"b\",\"n\":1}")", R"("{\"password\":\"***\",\"n\":1}")"},
        {"//?%7B%22password%22%3A%22a%5C%22b%22%7D", "//?%7B%22password%22%3A%22***%22%7D"},
        {"password: two, words\nname: Ann", "password: ***\nname: Ann"},
        {"grant_type=password&user=Ann", "grant_type=password&user=Ann"},
        {"Please enter your password.", "Please enter your password."},
        {"password", "password"},
    };
    for (const auto& [text, masked] : cases) {
        EXPECT_EQ(Secrets::mask(text), masked);
        // Masking twice must change nothing more, so a text may pass through several layers that
        // each mask it.
        EXPECT_EQ(Secrets::mask(masked), masked);
    }
}

} // namespace

} // namespace zd
