/*
 * Checks how the parameters of a web page, together with the stage's size, become settings in the
 * shared records, and which values are refused, trimmed or replaced by a default. Some tests start
 * a whole module, while others call applyPageSettings directly and read the records afterwards.
 * The last one follows a page start against a stopped server until a retry succeeds.
 */
#include "common/model/FlashVarsVO.h"
#include "zendrill/model/ZDConfig.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/module/ModuleTest.h"
#include "zendrill/module/core/PageSettings.h"

namespace zd {
namespace {

using testing::IsEmpty;
using testing::Not;
using PageStart = ModuleTest;

TEST_F(PageStart, ParametersWithoutABaseAddressAreIgnored) {
    addModule();
    // Without baseURL the whole set is dropped: localTesting does not turn practice on, nothing is
    // built, and the module still counts as one that a launcher runs.
    root->initFromBrowserPreloader({{"localTesting", "true"}});

    EXPECT_TRUE(root->isAModuleWithALauncher());
    EXPECT_FALSE(record().practiceMode);
    EXPECT_FALSE(findArt("LoadingImage"));
}

TEST_F(PageStart, TheParametersAndTheStageFillTheRecords) {
    setUpDevice(2048, 1536);
    // "NO" is read as false whatever its case, and " 12 " loses its spaces and becomes challenge
    // 12.
    start({{"localTesting", "NO"},
           {"showRegisterBtn", "1"},
           {"challengeId", " 12 "},
           {"userId", "34"},
           {"currentRound", "2"},
           {"competitionId", "9"}});

    const ZDUserVO& user = ZDUserVO::getInstance();
    EXPECT_TRUE(!record().practiceMode && record().showRegisterBtn && record().challengeMode());
    EXPECT_EQ(record().challengeId(), 12);
    EXPECT_EQ(std::tuple(user.zdUserId, user.currentRoundNum, user.competitionId), std::tuple(34, 2, 9));
    EXPECT_EQ(FlashVarsVO::getInstance().screenResolutionX(), 2048);
    EXPECT_EQ(FlashVarsVO::getInstance().browserVersionLabel(), "zendrill");
}

TEST_F(PageStart, AnEmptyParameterCountsAsAbsent) {
    // Empty text must neither be read as a number nor replace the server's address, so the
    // competition stays at its default of 1.
    applyPageSettings({{"localTesting", ""}, {"challengeId", ""}, {"competitionId", ""}, {"host", ""}});

    EXPECT_FALSE(record().practiceMode || record().challengeMode());
    EXPECT_EQ(ZDUserVO::getInstance().competitionId, 1);
    EXPECT_EQ(ZDConfig::getInstance().competitionServer.current(), server.url());
}

TEST_F(PageStart, OnlyAPositiveWholeNumberBesideACompetitionGameNamesAChallenge) {
    // The id has to consist of digits alone: a sign, a fraction or an exponent disqualifies it,
    // and 99999999999 is too large for a 32-bit int. Practice wins over a valid id, as in the pair
    // "7" and "true".
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"7", "", true},    {"abc", "", false}, {"0", "", false},           {"-7", "", false},    {"7.5", "", false},
        {"1e3", "", false}, {"+7", "", false},  {"99999999999", "", false}, {"7", "true", false}, {"7", "no", true}};
    for (const auto& [id, practice, isChallenge] : cases) {
        // A challenge accepted in one row would otherwise still be set when the next row is
        // refused.
        record().resetVO();
        applyPageSettings({{"challengeId", id}, {"localTesting", practice}});
        EXPECT_EQ(record().challengeMode(), isChallenge) << id << " " << practice;
    }
}

TEST_F(PageStart, TheGameLengthIsKeptSane) {
    // Fractions are cut off, so 90.7 gives 90, and long games are capped at 300. Text that is not
    // a positive number throughout, such as "90s" or "nan", falls back to 180.
    const std::pair<const char*, int> cases[] = {{"90", 90},  {"90.7", 90}, {"1000", 300}, {"1e99", 300}, {"0", 180},
                                                 {"-5", 180}, {"90s", 180}, {"nan", 180},  {"", 180}};
    for (const auto& [text, seconds] : cases) {
        applyPageSettings({{"gameLength", text}});
        EXPECT_EQ(record().gameLength(), seconds) << text;
    }
}

TEST_F(PageStart, OnlyAHostThatTheBuildKnowsReplacesTheServer) {
    ZDConfig& config = ZDConfig::getInstance();
    config.pageHosts.push_back("https://contest.example.org");

    // This host is not in pageHosts, so it is passed over without an error and the server stays as
    // it was.
    applyPageSettings({{"host", "https://thief.example.org"}});
    EXPECT_EQ(config.competitionServer.current(), server.url());
    applyPageSettings({{"host", "https://contest.example.org"}});
    EXPECT_EQ(config.competitionServer.current(), "https://contest.example.org");
}

TEST_F(PageStart, AServerThatDoesNotAnswerGetsTheModulesOwnNoConnectionPopupWhoseRetryGoesOn) {
    server.stop();
    start();
    runFrames(2);

    // With no launcher around it, the module asks itself; nobody has signed in to a page, so there is no Logout.
    waitForArt("retryBtn");
    EXPECT_FALSE(findArt("logoutBtn"));
    EXPECT_THAT(root->curPopupMsg(), Not(testing::StartsWith("Could not load data for this game")));
    EXPECT_THAT(requestedPaths(), IsEmpty());

    server.start();
    clickArt("retryBtn");
    waitForArt(START_BUTTON);
    EXPECT_FALSE(findArt("retryBtn"));
    // The stopped server recorded nothing, so this single request is the retry's own, and the
    // start carries on from it to the start screen.
    EXPECT_THAT(requestedPaths(), testing::ElementsAre("/api/games"));
    takeErrors();
}

} // namespace
} // namespace zd
