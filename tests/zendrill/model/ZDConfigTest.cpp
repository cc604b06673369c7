/*
 * Tests where the configuration gets its values: a single server address, a host named by a page,
 * or environment variables. The config and settings objects are shared singletons, and one call
 * can change both, so the tests check the values that must stay as well as those that must change.
 */
#include "zendrill/model/ZDConfig.h"

#include "common/model/Settings.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

class ZDConfigTest : public ModelTest {
protected:
    // The environment belongs to the whole process, so a variable left set would reach the tests
    // that run later.
    ~ZDConfigTest() override {
        for (const char* name : _variables) unsetenv(name);
    }

    void give(const char* name, const char* value) {
        _variables.push_back(name);
        setenv(name, value, 1);
    }

    ZDConfig& config = ZDConfig::getInstance();
    Settings& settings = Settings::getInstance();

private:
    std::vector<const char*> _variables;
};

TEST_F(ZDConfigTest, OneAddressReplacesEveryServerUnlessItIsUnsafe) {
    const std::string base = "http://127.0.0.1:8080";
    // The trailing slash has to go, or the joined content address would hold two in a row.
    config.useServer(base + "/");
    // Plain http passes for the loopback address above but not for another host. The checks below
    // also show that the refused call changed nothing.
    EXPECT_THROW(config.useServer("http://school.example"), std::invalid_argument);

    for (const std::string& address : {config.competitionServer.current(), settings.platformServer.current(),
                                       settings.assetServer, settings.errorServer})
        EXPECT_EQ(address, base);
    // The content server keeps its own path behind the new base.
    EXPECT_EQ(settings.contentServer.current(), base + "/fire/v1");
}

TEST_F(ZDConfigTest, APageMayNameOnlyAConfiguredHost) {
    // One host is listed with a trailing slash and one with plain http, to show that the first is
    // matched without its slash and that listing does not help the second.
    config.pageHosts.insert(config.pageHosts.end(), {"https://games.example/", "http://plain.example"});
    const std::string own = config.competitionServer.current();
    const std::string platform = settings.platformServer.current();
    // The third host begins with a listed one, so comparing only the start of the address would
    // let it in.
    for (const char* host : {"", "https://evil.example", "https://games.example.evil.example", "http://plain.example"})
        EXPECT_FALSE(config.usePageHost(host)) << host;
    EXPECT_EQ(config.competitionServer.current(), own);

    // The staging address counts as configured without being in the list.
    EXPECT_TRUE(config.usePageHost(config.competitionServer.staging()));
    EXPECT_TRUE(config.usePageHost("https://games.example"));
    EXPECT_EQ(config.competitionServer.current(), "https://games.example");
    // A page's host moves the competition server alone.
    EXPECT_EQ(settings.platformServer.current(), platform);
}

TEST_F(ZDConfigTest, SecretsComeFromTheEnvironment) {
    // Decimal and hexadecimal may be mixed, and -1 wraps to 0xFFFFFFFF as an unsigned 32-bit
    // value.
    give("ZENDRILL_INTEGRITY", "3,4,0xFFFF,6,-1");
    give("ZENDRILL_ADMIN_CODE", "FOES");
    give("ZENDRILL_ERROR_PROJECT_ID", "123456");
    // Set but empty differs from unset: it replaces the built-in key with an empty one.
    give("ZENDRILL_ERROR_API_KEY", "");
    settings.tabletErrorProject.apiKey = "built in";
    config.readEnvironment();

    const IntegrityConstants& read = config.integrity;
    EXPECT_THAT((std::array{read.multiplier, read.constant, read.mask, read.factor, read.addend}),
                testing::ElementsAre(3, 4, 0xFFFF, 6, 0xFFFFFFFF));
    EXPECT_EQ(config.adminCode, "FOES");
    EXPECT_EQ(settings.tabletErrorProject.id, "123456");
    EXPECT_EQ(settings.tabletErrorProject.apiKey, "");
}

TEST_F(ZDConfigTest, MalformedSecretsAreRefused) {
    // The integrity value needs exactly five whole numbers: four, six, an empty place or a
    // trailing letter are refused. For the admin code, three letters are too few, and CATS shows
    // that having four is not enough.
    const std::pair<const char*, const char*> cases[] = {
        {"ZENDRILL_INTEGRITY", "1,2,3,4"},    {"ZENDRILL_INTEGRITY", "1,2,3,4,5,6"}, {"ZENDRILL_INTEGRITY", "1,2,,4,5"},
        {"ZENDRILL_INTEGRITY", "1,2,3,4,5x"}, {"ZENDRILL_ADMIN_CODE", "FOE"},        {"ZENDRILL_ADMIN_CODE", "CATS"},
    };
    for (const auto& [name, value] : cases) {
        give(name, value);
        EXPECT_THROW(config.readEnvironment(), std::invalid_argument) << value;
        // Without this, the last bad integrity value would still be set during the admin code
        // cases and could throw in their place.
        unsetenv(name);
    }
}

} // namespace
} // namespace zd
