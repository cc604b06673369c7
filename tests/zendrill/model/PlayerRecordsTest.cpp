/*
 * Covers the small player records: the signed-in user, the avatar pictures, the add-buddy question
 * and the tracked events. The records are shared singletons, so a test sets fields on one and
 * reads the outcome from it, from the shared user it fills, or from the console text.
 */
#include "common/model/QLTracker.h"
#include "common/model/UserVO.h"
#include "support/ModelTest.h"
#include "zendrill/model/TrackingAPIKEYConsts.h"
#include "zendrill/model/ZDAvatarVO.h"
#include "zendrill/model/ZDPopupVO.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZDUserVO.h"

namespace zd {
namespace {

using PlayerRecordsTest = ModelTest;

TEST_F(PlayerRecordsTest, EachSignInReplacesTheSharedUserAndASignOutWipesThePassword) {
    ZDUserVO& player = ZDUserVO::getInstance();
    // Filled once with the details still unset, so that the second call has to overwrite an
    // existing user and not just create one.
    player.populateQLUserVO();
    player.userName = "mia";
    player.password = "secret";
    player.zdUserId = 42;
    player.competitionId = 3;
    player.populateQLUserVO();
    const UserVO& user = UserVO::getInstance();
    // The one player id ends up as both the user's id and the account id.
    EXPECT_EQ(std::tuple(user.id(), user.shortName(), user.lang(), user.accountID()),
              std::tuple(42, "mia", "en-au", 42));

    player.reset();
    // The competition goes back to 1, not to 0 like the id.
    EXPECT_EQ(std::tuple(player.zdUserId, player.userName, player.password, player.competitionId),
              std::tuple(0, "", "", 1));
}

TEST_F(PlayerRecordsTest, AUsersPictureIsTheOneUnderTheLatestKey) {
    ZDAvatarVO& avatars = ZDAvatarVO::getInstance();
    const BitmapDataPtr picture = std::make_shared<BitmapData>(Image(1, 1));
    EXPECT_EQ(avatars.getUserAvatar(7), nullptr);
    avatars.storeUserAvatar(7, "old", picture);
    EXPECT_EQ(avatars.getUserAvatar(7), picture);

    // Linking changes the user's key without moving the picture. It stays stored under "old", and
    // the user has none until one is stored under "new".
    avatars.linkUserAvatar(7, "new");
    EXPECT_TRUE(avatars.userLinkedToAvatar(7, "new") && avatars.avatarExists("old"));
    EXPECT_FALSE(avatars.userLinkedToAvatar(7, "old") || avatars.avatarExists("new"));
    EXPECT_EQ(avatars.getUserAvatar(7), nullptr);
}

TEST_F(PlayerRecordsTest, ALongAddBuddyQueryIsCutAtItsEndAndKeepsTheName) {
    // Blank info gives no name and no question mark. Forty characters still fit whole. The last
    // text has 48, so it keeps its first 37 and gets three dots, 40 in all, before the question
    // mark. The line break counts as one character.
    const std::pair<std::string, std::string> cases[] = {
        {" \n", ""},
        {std::string(40, 'a'), std::string(40, 'a') + "?"},
        {"mia\n from Saint Mary's Primary/Secondary College", "mia\n from Saint Mary's Primary/Second...?"},
    };
    for (const auto& [info, shown] : cases) {
        ZDPopupVO::getInstance().setFriendRequestInfo(info);
        EXPECT_EQ(ZDPopupVO::getInstance().confirmAddFriend(), "Would you like to add " + shown);
    }
}

TEST_F(PlayerRecordsTest, EachKindOfEventIsTrackedUnderItsCategory) {
    QLTracker::init(TrackingAPIKEYConsts::retrieveZDAU_Android_TrackingCode());
    QLTracker::init(TrackingAPIKEYConsts::retrieveZDAU_iOS_TrackingCode());
    QLTracker::trackEvent(ZDAppLaunchEvent(ZDAppLaunchEvent::ACTION_ANONYMOUS));
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::LOGIN_FAIL, ZDAnonymousEvent::INVALID_DETAILS));
    QLTracker::trackEvent(ZDAuthenticatedEvent(ZDAuthenticatedEvent::GAME_START));
    // Spelled out here and not taken from the constants, so a changed category or action name is
    // noticed.
    for (const QLTrackEvent& event :
         {QLTrackEvent("AppLaunch", "Anonymous"), QLTrackEvent("Anonymous", "Login Failed", "Invalid Details"),
          QLTrackEvent("Authenticated", "Game Start")})
        EXPECT_THAT(console, testing::HasSubstr(event.toString()));
}

} // namespace
} // namespace zd
