#include "Proxies.h"
#include "common/model/AirbrakeVO.h"
#include "common/model/NetworkStatusVO.h"
#include "common/tools/QLNotifications.h"
#include "support/StandInServer.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class AgainstTheStandIn : public ApiTest {
protected:
    // The members below are initialised before this body runs, so the server already has its
    // address and its two users.
    AgainstTheStandIn() { ZDConfig::getInstance().useServer(server.url()); }

    // A failed ASSERT leaves just this helper, and the calling test goes on. It also needs a
    // function that returns void, which is why playChallenge, returning a string, checks with
    // EXPECT.
    void signIn(const std::string& name) {
        proxy<ZDLoginProxy>()->login(name, PASSWORD);
        ASSERT_EQ(heard().back(), "ZendrillRequestUserInfo");
        proxy<ZDUserInfoProxy>()->requestUserInfo();
        ASSERT_EQ(heard().back(), "LoadMainMenu");
    }

    void playUpToTheSave() {
        proxy<ZDGameProxy>()->load();
        ASSERT_EQ(heard().back(), "GameIdAndLettersAreReady");
        proxy<ZDActivateProxy>()->activate();
        ASSERT_EQ(heard().back(), "GameActivated");
        playGame();
    }

    void playAndSave() {
        playUpToTheSave();
        proxy<ZDSaveScoreProxy>()->saveScore();
        ASSERT_EQ(heard().back(), "ScoreSaved");
    }

    /// Gives the game's letters.
    std::string playChallenge(int buddy, int challengeId) {
        // The previous game has to be cleared first, since ZendrillVO is shared by all games of a
        // test. A challengeId of 0 starts a new challenge; another number answers that one.
        game.resetVO();
        game.createChallenge(buddy, challengeId);
        playAndSave();
        // The challenge is completed with the number of the game just saved, so it must come after
        // the save. value() would throw if loading had set no number.
        proxy<ZDChallengeCompleteProxy>()->completeChallenge(buddy, game.gameId.value());
        EXPECT_EQ(heard().back(), "hideSavingPopup");
        return game.letters;
    }

    ChallengeList challenges() {
        proxy<ZDChallengeProxy>()->requestChallenges();
        return bodyOf<ChallengeList>(Launcher::REQUESTED_CHALLENGES);
    }

    Texts retried() {
        core().sendNotification(QLNotifications::RETRY_REQUEST);
        return heard();
    }

    const std::string PASSWORD = "correct-horse";
    StandInServer server;
    const int mia = server.addUser("mia", PASSWORD);
    const int leo = server.addUser("leo", PASSWORD, "Hill School");
    ZendrillVO& game = ZendrillVO::getInstance();
};

TEST_F(AgainstTheStandIn, AWholeSession) {
    proxy<ZDMinAppVersionProxy>()->loadMinVersionNum();
    EXPECT_EQ(heard().back(), "CheckForAutoLogin");
    proxy<ZDLoginProxy>()->login("mia", "wrong");
    EXPECT_THAT(heard().back(), StartsWith("showAlertPopup: Incorrect username or password."));
    signIn("mia");
    EXPECT_EQ(ZDUserVO::getInstance().zdUserId, mia);

    // An older game of 50 points put straight into the server. With the 21 points that playGame
    // earns, the table has two scores to show, the best one first.
    server.addGame(mia, 50);
    playAndSave();
    proxy<ZDTopScoresProxy>()->load();
    EXPECT_THAT(bodyOf<TopScores>(Launcher::SHOW_SCORES_POPUP), ElementsAre(50, 21));

    game.incrementPracticeCount();
    game.incrementPracticeCount();
    proxy<ZDPracticeGameProxy>()->reportGames();
    settle();
    EXPECT_EQ(server.practiceGames(), 2);
    // The count returns to 0 once the server has taken the two games, so they can't be reported
    // twice.
    EXPECT_EQ(game.practiceCount(), 0);

    proxy<ZDLogoutProxy>()->logout();
    EXPECT_EQ(heard().back(), "ZendrillLogoutUserSuccessful");
}

TEST_F(AgainstTheStandIn, TwoStudentsBecomeBuddies) {
    signIn("mia");
    buddyCall(Launcher::SEARCH_FOR_FRIEND, &ZDFriendProxy::searchForFriend, "leo");
    EXPECT_THAT(bodyOf<FoundPlayers>(Launcher::SEARCHED_FOR_FRIEND),
                ElementsAre(FoundPlayer{leo, "leo", "Hill School"}));
    // The same request is sent twice: the first makes an invitation, the second finds it there and
    // is told so.
    for (const char* outcome : {"AddedFriendRequest", "showAlertPopup: You have already invited"}) {
        buddyCall(Launcher::ADD_FRIEND_REQUEST, &ZDFriendProxy::sendFriendRequest, leo);
        EXPECT_THAT(heard().back(), StartsWith(outcome));
    }
    const int stranger = server.addUser("sam", PASSWORD);
    // Made on the server directly, so that leo has one invitation to accept and another to
    // decline.
    server.invite(stranger, leo);

    signIn("leo");
    // No method is called: obtaining this proxy is enough to make it ask for the status.
    proxy<ZDUserStatusProxy>();
    EXPECT_EQ(bodyOf<UserStatusUpdate>(Launcher::USER_STATUS_UPDATE), (UserStatusUpdate{2, 0}));
    buddyCall(Launcher::LOAD_FRIEND_REQUESTS, &ZDFriendProxy::getFriendRequests);
    EXPECT_THAT(bodyOf<BuddyList>(Launcher::LOADED_FRIEND_REQUESTS), SizeIs(2));
    buddyCall(Launcher::ACCEPT_FRIEND_REQUEST, &ZDFriendProxy::acceptFriendRequest, mia);
    buddyCall(Launcher::DECLINE_FRIEND_REQUEST, &ZDFriendProxy::declineFriendRequest, stranger);
    // Both answers must have reached the server's records before the lists are read again, or an
    // invitation could still show up as pending.
    settle();

    buddyCall(Launcher::LOAD_FRIENDS_LIST, &ZDFriendProxy::getFriends);
    buddyCall(Launcher::LOAD_FRIEND_REQUESTS, &ZDFriendProxy::getFriendRequests);
    EXPECT_THAT(bodyOf<BuddyList>(Launcher::LOADED_FRIEND_REQUESTS), IsEmpty());
    const auto buddies = bodyOf<BuddyList>(Launcher::LOADED_FRIENDS_LIST);
    // ASSERT, because the next line reads the first element, which an empty list doesn't have.
    ASSERT_THAT(buddies, SizeIs(1));
    EXPECT_EQ(buddies[0].username, "mia");
    proxy<ZDAvatarProxy>()->loadAvatar(buddies[0].id, buddies[0].avatarUrl);
    EXPECT_EQ(bodyOf<LoadedAvatar>(Launcher::LOADED_AVATAR).friendId, mia);
}

TEST_F(AgainstTheStandIn, AChallengeIsAnsweredOnTheSameLetters) {
    using State = ChallengeRecord::State;
    server.makeBuddies(mia, leo);
    signIn("mia");
    const std::string letters = playChallenge(leo, 0);
    const int id = challenges().at(0).id;
    // Scores are listed as the challenger's and then the player's own. Here mia has played for 21
    // and leo hasn't yet, so she sees 0 and 21; leo sees the same challenge below as 21 and 0.
    EXPECT_THAT(challenges(), ElementsAre(ChallengeRecord{id, leo, State::THEIR_TURN, 0, 21}));

    signIn("leo");
    EXPECT_THAT(challenges(), ElementsAre(ChallengeRecord{id, mia, State::MY_TURN, 21, 0}));
    // An answer is played on the letters of the first game, which the server finds by the
    // challenge's number. New letters would make the two scores impossible to compare.
    EXPECT_EQ(playChallenge(mia, id), letters);
    EXPECT_THAT(challenges(), ElementsAre(ChallengeRecord{id, mia, State::GAME_OVER, 21, 21}));
}

TEST_F(AgainstTheStandIn, RetrySavesTheScoreOnceWhenTheServerIsBack) {
    signIn("mia");
    playUpToTheSave();
    server.stop();
    proxy<ZDSaveScoreProxy>()->saveScore();
    EXPECT_EQ(heard().back(), "showNoConnectionPopup");
    // A retry that fails must keep the request, so that the next retry still has something to
    // send.
    EXPECT_EQ(retried().back(), "showNoConnectionPopup");

    server.start();
    EXPECT_THAT(retried(),
                ElementsAre("showSavingPopup: Saving score.\n Please wait.", "hideSavingPopup", "ScoreSaved"));
    // The successful retry has used the request up. Were it still held, this one would save the
    // score a second time.
    EXPECT_THAT(retried(), IsEmpty());
    EXPECT_THAT(server.scores(mia), ElementsAre(21));
}

TEST_F(AgainstTheStandIn, AWebPagesGameIsSavedWithoutAToken) {
    // Nobody signs in here. A game that comes without a token is put down to this student, so the
    // score is looked up under leo.
    server.options().anonymousStudent = "leo";
    server.start();
    NetworkStatusVO::getInstance().assumeOnline();
    playAndSave();
    EXPECT_THAT(server.scores(leo), ElementsAre(21));
}

TEST_F(AgainstTheStandIn, NoNoticeOrLogLineHoldsATokenOrPassword) {
    AirbrakeVO::getInstance().projectId = server.options().errorProjectId;
    AirbrakeVO::getInstance().apiKey = server.options().errorApiKey;
    QLLogger::setSendErrorReportCallback([](const QLError& error, const LogValues& values) {
        core().sendNotification(QLNotifications::SEND_ERROR_REPORT, ErrorReport{error, values});
    });
    signIn("mia");
    std::string token;
    // The sign-in has left a token in the monitor, so the callback runs before this call returns
    // and the variable can be used right below.
    ZDOAuthTokenMonitor::getInstance().retrieveOAuthToken("", "",
                                                          [&token](const std::string& cached) { token = cached; }, {});

    // These belong to another student. The token travels in a query, an address and a body.
    ZDUserVO::getInstance().zdUserId = leo;
    proxy<ZDTopScoresProxy>()->load();
    proxy<ZDFriendProxy>()->declineFriendRequest(token, mia);
    proxy<ZDGameProxy>()->load();
    settle();
    // The login that follows fails while no server is there to take its notice. That is why four
    // errors are logged but three notices arrive.
    server.stop();
    proxy<ZDLoginProxy>()->login("mia", PASSWORD);
    settle();

    EXPECT_THAT(takeErrors(), SizeIs(4));
    Texts written = server.notices();
    EXPECT_THAT(written, SizeIs(3));
    // The log is searched along with the notices, as it also holds the failure that couldn't be
    // sent.
    written.push_back(console);
    // Looking for "horse" finds the password even where its hyphen was escaped.
    EXPECT_THAT(written, testing::Each(Not(testing::AnyOf(HasSubstr(token), HasSubstr("horse")))));
}

} // namespace
} // namespace zd
