/*
 * Covers the small singletons that hold a session's state: the user and balances, error texts,
 * running proxies, the notification trail, the token, and accomplishments with their awards. Most
 * cases call a setter twice, out of order or with odd input, then read back the state and the
 * reports. Several of these records treat "not set yet" differently from "empty" or "zero", and
 * the expectations depend on that difference.
 */
#include "common/model/AccomplishmentVO.h"
#include "common/model/AuthenticityTokenVO.h"
#include "common/model/ErrorVO.h"
#include "common/model/NotificationStackTraceVO.h"
#include "common/model/RunningProxiesVO.h"
#include "common/model/UserVO.h"
#include "common/tools/BuildSettings.h"
#include "common/tools/QLJson.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using SessionRecordsTest = ModelTest;

TEST_F(SessionRecordsTest, AUserIsPopulatedOnceAndAResetKeepsOnlyTheAccount) {
    UserVO& user = UserVO::getInstance();
    user.populateVO(7, "mia", "en-au", 9);
    // The second filling is refused as a whole; none of its values may show up in the session.
    user.populateVO(8, "leo", "fr", 10);
    EXPECT_THAT(console, HasSubstr("UserVO - has already been populated"));
    EXPECT_EQ(QLJson::stringify(user.getSession()),
              R"({"userId":"7","accountId":9,"userName":"mia","lang":"en-au","questUser":false})");

    // A reset puts the user id back to -1 and empties the texts, but the account id 9 stays.
    user.resetVO();
    EXPECT_EQ(QLJson::stringify(user.getSession()),
              R"({"userId":"-1","accountId":9,"userName":"","lang":"","questUser":false})");
}

TEST_F(SessionRecordsTest, BalancesAreSetOnceAndChangedOnlyAfterwards) {
    UserVO& user = UserVO::getInstance();
    // An increment needs a balance that has been set, so this one is reported and dropped. Then 2
    // + 3 gives 5, and the later attempt to set 99 is refused too.
    user.incrementPoints(1);
    user.setPoints(2);
    user.incrementPoints(3);
    user.setPoints(99);
    EXPECT_EQ(user.points(), 5);

    user.setCredits(5);
    // Taking 6 from 5 lands on the value that means not set, so the increment after it is refused
    // like one on a fresh balance.
    user.decrementCredits(6);
    user.incrementCredits(10);
    EXPECT_EQ(user.credits(), UserVO::NOT_SET);
    EXPECT_THAT(takeErrors(),
                ElementsAre(StartsWith("Trying to increment _points"), StartsWith("Points have already been set!"),
                            StartsWith("Trying to increment _credits")));
}

TEST_F(SessionRecordsTest, AFailedFilesAddressIsShortenedForItsPopup) {
    ErrorVO& error = ErrorVO::getInstance();
    // An address of up to 18 characters is shown whole, as "sounds/a/click.mp3" is. One character
    // more and only the file name remains; a file name that is still too long is cut to 15
    // characters plus three dots, which makes 18 again.
    const std::pair<const char*, const char*> cases[] = {
        {" \t", ""},
        {"sounds/a/click.mp3", "sounds/a/click.mp3"},
        {"sounds/ab/click.mp3", "click.mp3"},
        {"https://x.invalid/a_very_long_name_of_a_sound.mp3", "a_very_long_nam..."},
    };
    for (const auto& [address, shown] : cases) {
        error.setShortErrorURL(address);
        EXPECT_EQ(error.missingFilePopupMsg(), std::string("Could not load: \n \n") + shown);
    }
    // The other popups use the address set last in the loop, since the singleton keeps it.
    EXPECT_THAT(error.corruptLocalFilePopupMsg(), testing::HasSubstr("is corrupt. \na_very_long_nam...\n \n You may"));
    error.setLoginServerError("is locked out");
    EXPECT_EQ(error.loginServerPopupMsg(), "User is locked out");
    // The domain is read from the build settings, so the expected text holds for differently
    // configured builds.
    EXPECT_EQ(error.blockedFilePopupMsg(), "It appears the following file is being blocked. \na_very_long_nam...\n \n "
                                           "Please make sure that you are able to "
                                           "access files, including mp3s, from *." +
                                               buildSetting("FILE_DOMAIN") +
                                               ". \n Please note the *. as a subdomain wildcard.");
}

TEST_F(SessionRecordsTest, RunningProxiesAreListedOnceInOrder) {
    RunningProxiesVO& proxies = RunningProxiesVO::getInstance();
    for (const char* name : {"A", "B", "A", "C"}) proxies.addProxy(name);
    proxies.removeProxy("B");
    // Removing a name that is not listed does nothing, whereas adding one twice leaves a console
    // note.
    proxies.removeProxy("D");
    EXPECT_THAT(proxies.runningProxyNamesAr(), ElementsAre("A", "C"));
    EXPECT_THAT(console, HasSubstr("A already in _runningProxyNamesAr"));
}

TEST_F(SessionRecordsTest, TheTrailKeepsTheLatestThirtyNotifications) {
    NotificationStackTraceVO& trail = NotificationStackTraceVO::getInstance();
    // One more than the limit, so exactly the oldest entry, "1", has to drop out.
    for (int number = 1; number <= 31; ++number) trail.addNotification(std::to_string(number));
    EXPECT_EQ(trail.getLatest().front(), "2");
    EXPECT_EQ(trail.getLatest().back(), "31");
}

TEST_F(SessionRecordsTest, AnAbsentTokenLeavesTheOldOne) {
    AuthenticityTokenVO& holder = AuthenticityTokenVO::getInstance();
    holder.setAuthenticityToken("abc");
    // An absent value means no news and must not erase the token already held.
    holder.setAuthenticityToken(std::nullopt);
    EXPECT_EQ(holder.authenticityToken(), "abc");
}

TEST_F(SessionRecordsTest, AccomplishmentsTakeTheFormThatTheServerReads) {
    AccomplishmentVO& record = AccomplishmentVO::getInstance();
    // Null, not an empty array, until something has been recorded.
    EXPECT_EQ(record.getAccomplishmentsAr(), nullptr);
    record.addAccomplishment(AccomplishmentVO::MSTONE, "first");
    // An unknown type is reported, yet it still leaves an empty object in the list.
    record.addAccomplishment("medal", "gold");
    record.addExerciseResultAccomplishment(7, 10, 95, "ok");
    // The two trailing arguments are optional: an entry made without them omits the keys, while
    // hints passed as 0 are written.
    record.addExerciseResultAccomplishment(1, 2, 3.5, "", 0, 44);
    EXPECT_EQ(
        QLJson::stringify(*record.getAccomplishmentsAr()),
        R"([{"milestone":"first"},{},{"exercise_results":{"correct":7,"out_of":10,"time":95,"report":"ok"}},)"
        R"({"exercise_results":{"correct":1,"out_of":2,"time":3.5,"report":"","hints":0,"score_record_id":44}}])");
    EXPECT_THAT(takeErrors(), ElementsAre("Switch not found"));

    record.clearVO();
    EXPECT_EQ(*record.getAccomplishmentsAr(), Json::array());
}

TEST_F(SessionRecordsTest, AwardsComeUpOneByOne) {
    AccomplishmentVO& record = AccomplishmentVO::getInstance();
    // Dropping an award from an empty list must do no harm.
    record.spliceUsedAward();
    record.addAwardObj("awardBadge", "mystery_item");
    // An award of unknown type is refused with a console note and never reaches the popups.
    record.addAwardObj("awardPony", "1");
    record.addAwardObj("awardCredits", "20");
    EXPECT_THAT(console, HasSubstr("Award type is not allowed"));

    std::vector<std::string> messages;
    // The message belongs to the first award in line, and spliceUsedAward() moves on to the next.
    // Checking hasAwardsRemaining() first also keeps the dereference valid, as the message is
    // nullopt once the list is empty.
    for (; record.hasAwardsRemaining(); record.spliceUsedAward()) messages.push_back(*record.getCurAwardPopupMsg());
    EXPECT_THAT(messages,
                ElementsAre("You have unlocked the \na mystery item\n badge!", "You have earned 20 credits!"));
    EXPECT_EQ(record.getCurAwardPopupMsg(), std::nullopt);

    // Clearing after the last award leaves an empty list, although nothing was ever added to it.
    record.clearVO();
    // An assertion that ends the test, because the next line dereferences the pointer.
    ASSERT_NE(record.getAccomplishmentsAr(), nullptr);
    EXPECT_EQ(*record.getAccomplishmentsAr(), Json::array());
}

} // namespace
} // namespace zd
