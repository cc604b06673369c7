#include "common/model/Address.h"

#include "common/model/ExternalAppURIObject.h"
#include "common/model/Settings.h"
#include "common/tools/QLJson.h"
#include "platform/host/Application.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::HasSubstr;
using testing::Not;

using AddressTest = ModelTest;

TEST_F(AddressTest, OnlyWellFormedAddressesOfExpectedSchemesAreOpened) {
    // Web addresses pass without this, but an app's scheme is accepted only when listed here.
    Settings::getInstance().appSchemes = {"quorlane"};
    std::vector<std::string> opened;
    Application::getInstance().setAddressOpener([&](const std::string& address) { opened.push_back(address); });

    const std::vector<std::string> sound{"https://a.example/b?c=d#e", "HTTP://a.example:8080", "http://[::1]/",
                                         "quorlane://?%7B%u20AC%7D"};
    for (const std::string& address : sound) EXPECT_TRUE(openAddress(address)) << address;
    for (const char* address :
         {"", "a.example", "file:///etc/passwd", "javascript:alert(1)", "--help:x", "https:", "https://", "https:///a",
          "https:a.example", " https://a.example", "https://a.example/b c", "https://a.example/\n",
          "https://a.example\\@b.example", "https://a.example@b.example", "https://a.example:x", "other://hunter2"})
        EXPECT_FALSE(openAddress(address)) << address;
    // The accepted addresses arrive unchanged and in order, and no refused one reaches the opener.
    EXPECT_EQ(opened, sound);
    // A refused address may hold private data, so its text stays out of the log.
    EXPECT_THAT(console, Not(HasSubstr("hunter2")));
}

TEST_F(AddressTest, AServerBaseIsHttpsOrLoopback) {
    EXPECT_EQ(toServerBase("https://a.example/api/"), "https://a.example/api");
    for (const char* base : {"http://127.0.0.1:8080", "http://localhost", "http://[::1]:80"})
        EXPECT_EQ(toServerBase(base), base);
    for (const char* base :
         {"", "http://a.example", "http://127.0.0.1.a.example", "http://127.a.b.c", "http://127.0.0.999",
          "http://localhost@a.example", "http://localhost:80@a.example", "http://localhost.example",
          "https://a.example?x", "https://a.example#", "ftp://localhost"})
        EXPECT_EQ(toServerBase(base), std::nullopt) << base;
}

TEST_F(AddressTest, AnotherAppGetsItsParametersEscapedAndTheLogDoesNot) {
    // Null parameters add nothing, not even a question mark.
    EXPECT_EQ(ExternalAppURIObject("quorlane://", "https://store.example", Json()).installedAppURL(), "quorlane://");
    const ExternalAppURIObject app("quorlane://", "https://store.example", Json{{"a", "hunter 2"}});
    // The JSON is {"a":"hunter 2"}, with its braces, quotes, colon and space escaped.
    EXPECT_EQ(app.installedAppURL(), "quorlane://?%7B%22a%22%3A%22hunter%202%22%7D");
    EXPECT_THAT(console, HasSubstr("_installedAppURL = quorlane://\n"));
    EXPECT_THAT(console, Not(HasSubstr("hunter")));
}

TEST_F(AddressTest, TheEnvironmentChoosesAServerAndAnUnknownOneIsReportedOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"production", "p"}, {"staging", "s"}, {"demo", "d"}, {"moon", "p"}};
    for (const auto& [environment, base] : cases) {
        Settings::getInstance().environment = environment;
        const ServerBase server("p", "s", "d");
        // This extra call would log a second error if an unknown environment were reported each
        // time.
        server.current();
        // The unknown "moon" falls back to the production server.
        EXPECT_EQ(server.current(), base);
    }
    EXPECT_THAT(takeErrors(), testing::ElementsAre("Switch not found"));
}

} // namespace
} // namespace zd
