/*
 * Runs the game, buddy and avatar calls against a scripted server and checks what goes out, which
 * notifications follow and what is left in the shared models. A test sets an answer with server.on
 * or server.otherwise, calls a proxy and then reads the server's request list, the notifications
 * through heard and bodyOf, or the model itself. settle gives calls that are under way the time to
 * finish. The models are singletons, so what a test writes into ZendrillVO is what the next
 * request is built from.
 */
#include "Proxies.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLNotifications.h"
#include "server/Avatar.h"
#include "zendrill/api/ListReader.h"
#include "zendrill/api/buddies/BuddyRequests.h"
#include "zendrill/api/game/GameRequests.h"
#include "zendrill/model/ZDAvatarVO.h"

#include <fmt/core.h>

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using Games = ScriptedApiTest;
using Buddies = ScriptedApiTest;

TEST_F(Games, TheAnswerToAChallengeNamesIt) {
    server.on("/api/games", {200, R"({"id":8,"letters":"ABCDEFGHIJKLMNO"})"});
    ZendrillVO& game = ZendrillVO::getInstance();
    // The buddy is 6 and the challenge 7. The body below carries just the challenge's number, so a
    // swap of the two arguments would show as "challenge_id":6.
    game.createChallenge(6, 7);
    proxy<ZDGameProxy>()->load();
    settle();
    // The token holds characters that a query would have to escape. In a JSON body they must
    // arrive unchanged.
    EXPECT_EQ(server.requests().back().body,
              R"({"auth_token":"t0k/en+&=","competition_id":3,"user_id":5,"challenge_id":7})");
    EXPECT_EQ(game.gameId, 8);
    EXPECT_EQ(game.letters, "ABCDEFGHIJKLMNO");
}

TEST_F(Games, TheTopWordIsTheFirstOfTheBest) {
    // TEA and EAT both score 6, so the earlier one is kept, while QUIZ with 16 beats AT although
    // it comes later. Words are sent in lower case, and with no words top_word is an empty list
    // rather than a missing field.
    const std::pair<Texts, const char*> cases[] = {
        {{}, R"("top_word":[],"words_right":[],)"},
        {{"TEA", "EAT"}, R"("top_word":["tea",6],"words_right":["tea","eat"],)"},
        {{"AT", "QUIZ"}, R"("top_word":["quiz",16],"words_right":["at","quiz"],)"}};
    for (const auto& [words, fields] : cases) {
        ZendrillVO::getInstance().populateGameOverData({}, words, 0);
        EXPECT_THAT(*make<ZDSaveScoreRequest>(TOKEN, ZendrillVO::getInstance())->requestBody(), HasSubstr(fields));
    }
}

TEST_F(Games, APracticeReportThatCannotGetThroughIsSilentAndKeepsItsCount) {
    // Giving up means three things: no notification, a proxy that has removed itself from the
    // core, and a practice count still at 1, so that a later report can include the game.
    const auto expectGivenUp = [this] {
        EXPECT_THAT(heard(), IsEmpty());
        EXPECT_FALSE(core().hasProxy(ZDPracticeGameProxy::NAME));
        EXPECT_EQ(ZendrillVO::getInstance().practiceCount(), 1);
    };
    ZendrillVO::getInstance().incrementPracticeCount();
    server.stop();
    proxy<ZDPracticeGameProxy>()->reportGames();
    expectGivenUp();

    // This time the app is put to sleep during the report and wakes up offline, which must end in
    // the same silence as an unreachable server.
    proxy<ZDPracticeGameProxy>()->reportGames();
    core().sendNotification(QLNotifications::DEACTIVATE_APP);
    online = false;
    core().sendNotification(QLNotifications::REACTIVATE_APP);
    expectGivenUp();

    // The server can be reached again, but online is still false. The report is given up before a
    // request goes out, which the empty request list confirms.
    server.start();
    proxy<ZDPracticeGameProxy>()->reportGames();
    expectGivenUp();
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Games, TopScoresKeepTheirPlacesAndWhatIsNoListGivesAnEmptyTable) {
    // An entry that can't be used becomes 0 instead of being dropped, so the scores behind it keep
    // their rank: "x", null and -4 leave 2 in fifth place. Fractions are cut, not rounded (95.5
    // gives 95), and a number sent as text counts.
    const std::pair<const char*, TopScores> cases[] = {{"[80,120,95.5]", {80, 120, 95}},
                                                       {R"(["1","x",null,-4,2])", {1, 0, 0, 0, 2}},
                                                       {R"({"a":1})", {}},
                                                       {"<html>", {}}};
    for (const auto& [answer, scores] : cases) {
        server.on("/api/users/5/top_scores", {200, answer});
        proxy<ZDTopScoresProxy>()->load();
        EXPECT_EQ(bodyOf<TopScores>(Launcher::SHOW_SCORES_POPUP), scores) << answer;
    }
}

TEST_F(Buddies, AMalformedRowDoesNotTakeTheOthersDown) {
    // The null row, the row whose id is "x" and the row without a username are dropped. A null
    // avatarUrl costs no row; it just leaves the address empty.
    EXPECT_EQ(ListReader::buddies(
                  R"([{"id":1,"username":"a","avatarUrl":"/1-2-3.png"},null,{"id":"x","username":"b"},{"id":3},
                                      {"id":4,"username":"d","avatarUrl":null}])"),
              (BuddyList{{1, "a", "/1-2-3.png"}, {4, "d", ""}}));
    // The school is taken from the first class, so Hill wins over Dale. A player with no classes,
    // or with a class that isn't an object, stays in the list without a school.
    EXPECT_EQ(ListReader::foundPlayers(
                  R"([[],{"id":1,"username":"a","studentClasses":[{"schoolName":"Hill"},{"schoolName":"Dale"}]},
                                           {"id":2,"username":"b","studentClasses":[]},{"id":3,"username":"c","studentClasses":[7]}])"),
              (FoundPlayers{{1, "a", "Hill"}, {2, "b"}, {3, "c"}}));
    using State = ChallengeRecord::State;
    // Row 1 is dropped because it has no challengerId. A null score is read as 0, and a state that
    // isn't known, such as "expired", becomes OTHER so that the row survives.
    EXPECT_EQ(
        ListReader::challenges(
            R"([{"id":1,"state":"my_turn"},{"id":2,"challengerId":6,"state":"their_turn","challengerScore":null,"userScore":9},
                                         {"id":3,"challengerId":7,"state":"expired"}])"),
        (ChallengeList{{2, 6, State::THEIR_TURN, 0, 9}, {3, 7, State::OTHER}}));
}

TEST_F(Buddies, IdsAndScoresMayComeAsTexts) {
    EXPECT_EQ(ListReader::buddies(R"([{"id":"1","username":"a"}])"), (BuddyList{{1, "a"}}));
    // "120.0" is read as 120. The row has no state at all, which gives OTHER just as an unknown
    // state does.
    EXPECT_EQ(ListReader::challenges(R"([{"id":"2","challengerId":"6","challengerScore":"120.0","userScore":"95"}])"),
              (ChallengeList{{2, 6, ChallengeRecord::State::OTHER, 120, 95}}));
}

TEST_F(Buddies, AnAddThatMakesNoNewRequestIsNoFailure) {
    const auto friends = proxy<ZDFriendProxy>();
    // Status 200 closes the saving popup without announcing a new request, and 400 is told as an
    // invitation that already exists. Neither reports an error, and the proxy stays in use for the
    // next call.
    const std::pair<int, const char*> cases[] = {
        {200, "hideSavingPopup"}, {400, "showAlertPopup: You have already invited this person to be your Reru Zevid."}};
    for (const auto& [status, outcome] : cases) {
        server.on("/api/users/5/friend_requests", {status});
        friends->sendFriendRequest(TOKEN, 6);
        EXPECT_THAT(heard(), ElementsAre(StartsWith("showSavingPopup"), outcome));
        EXPECT_FALSE(friends->isDisposed());
    }
}

TEST_F(Buddies, AnUnknownCallIsReported) {
    // "Wave" is no call that the request knows, so the address comes out empty and the first error
    // is logged. The token failure below has to pick its reaction by the same name and logs the
    // second.
    EXPECT_EQ(make<ZDFriendRequest>(TOKEN, "Wave")->url(), "");
    proxy<ZDFriendProxy>()->customOAuthTokenLoadError({"HTTP status 500", 500}, {"Wave"});
    EXPECT_THAT(takeErrors(), ElementsAre("Switch not found", "Switch not found"));
}

class Avatars : public ScriptedApiTest {
protected:
    // The body of a constructor runs after the members are initialised, so PICTURE is ready here
    // although it is declared further down. The lambda takes its own copy of the bytes.
    Avatars() {
        server.otherwise([png = PICTURE](const auto&) { return LoopbackServer::Answer{200, png}; });
    }

    const std::string PICTURE = server::Avatar::of(1).toPng();
    const std::shared_ptr<ZDAvatarProxy> avatars = proxy<ZDAvatarProxy>();
    const ZDAvatarVO& cache = ZDAvatarVO::getInstance();
};

TEST_F(Avatars, EachIsDownloadedOnceForEveryoneWhoHasIt) {
    avatars->loadAvatar(6, "/a/12-3-45.png");
    const auto loaded = bodyOf<LoadedAvatar>(Launcher::LOADED_AVATAR);
    EXPECT_EQ(loaded.friendId, 6);
    EXPECT_NE(loaded.avatar, nullptr);
    // The picture is fetched with a bare GET: the query holds a timestamp and nothing else, so no
    // token is sent along.
    const auto sent = server.requests().at(0);
    EXPECT_THAT((Texts{sent.method, sent.path, sent.query, sent.contentType, sent.body}),
                ElementsAre("GET", "/a/12-3-45.png", "timestamp=1800000000000", "", ""));

    avatars->loadAvatar(6, "/a/12-3-45.png");
    // Two entries, because bodyOf above left the first one in the list. heard empties it, which is
    // why one entry is expected further down.
    EXPECT_THAT(heard(), ElementsAre("LoadedAvatar", "LoadedAvatar"));
    EXPECT_THAT(server.requests(), SizeIs(1));

    // The folder differs but the key 12-3-45 is the same, so user 7 gets the picture that user 6
    // brought into the cache, without a request.
    avatars->loadAvatar(7, "/b/12-3-45.png");
    EXPECT_EQ(bodyOf<LoadedAvatar>(Launcher::LOADED_AVATAR).avatar, loaded.avatar);
    EXPECT_TRUE(cache.userLinkedToAvatar(7, "12-3-45"));
    EXPECT_THAT(heard(), SizeIs(1));

    // Those who ask while it is on its way are answered with it.
    for (const int user : {8, 9, 8}) avatars->loadAvatar(user, "/a/1-1-1.png");
    settle();
    // User 8 asked twice but is answered once, so three calls give two notifications. They share
    // one download, the second request of this test.
    EXPECT_THAT(heard(), ElementsAre("LoadedAvatar", "LoadedAvatar"));
    EXPECT_EQ(cache.getUserAvatar(8), cache.getUserAvatar(9));
    EXPECT_THAT(server.requests(), SizeIs(2));
}

TEST_F(Avatars, TheKeyIsTheFirstThreeNumbersBeforePng) {
    // One character, whatever it is, stands between the third number and "png", and case doesn't
    // matter. In "/4-5-67png" the 7 is taken as that character, which leaves 4-5-6. In the first
    // path 7-12-3 is followed by a dash, so the key starts at 12, and the numbers in the query
    // come too late to count.
    const std::pair<const char*, const char*> cases[] = {
        {"/png/v7-12-3-45.PNG?9-9-9.png", "12-3-45"}, {"/1-2-3_png", "1-2-3"}, {"/4-5-67png", "4-5-6"}};
    for (const auto& [path, key] : cases) {
        avatars->loadAvatar(6, path);
        settle();
        EXPECT_TRUE(cache.userLinkedToAvatar(6, key)) << path;
    }
    // Each of these lacks a part of the pattern: a number is missing or empty, or the ending isn't
    // png. The error is thrown by the call itself.
    for (const char* path : {"", "png", "-2-3.png", "/1-2.png", "/1--3.png", "/1-2-3.jpg"})
        EXPECT_THROW(avatars->loadAvatar(6, path), QLError) << path;
}

TEST_F(Avatars, AFailureIsAWarningAndSendsNoPictureWhichIsNotCached) {
    std::string huge = PICTURE;
    // In a PNG the width is a big-endian number in bytes 16 to 19, after the signature and the
    // header chunk's length and type, so a 1 in byte 17 is worth 65536.
    huge[17] = 1; // The width grows by 65536.
    const LoopbackServer::Answer answers[] = {
        {404}, {302}, {200, "<html>"}, {200, huge}, {200, std::string(ZDAvatarRequest::MAX_BYTES + 1, 'x')}};
    for (const auto& answer : answers) {
        // Without this the warning of an earlier round would satisfy the check of a later one.
        console.clear();
        server.on("/1-2-3.png", answer);
        avatars->loadAvatar(6, "/1-2-3.png");
        EXPECT_EQ(bodyOf<LoadedAvatar>(Launcher::LOADED_AVATAR).avatar, nullptr);
        EXPECT_THAT(heard(), ElementsAre("LoadedAvatar"));
        EXPECT_THAT(console, HasSubstr("Could not load the avatar of user #6"));
    }
    EXPECT_FALSE(cache.userHasAvatar(6));
    EXPECT_FALSE(avatars->isDisposed());

    // A row waits for nothing when its path names no picture.
    EXPECT_THROW(avatars->loadAvatar(6, "/no-key.png"), QLError);
    EXPECT_THAT(heard(), ElementsAre("LoadedAvatar"));
}

TEST_F(Avatars, APathCannotChangeTheHost) {
    LoopbackServer elsewhere;
    // Joined plainly to an address, a path that starts with @ would turn the real host into user
    // info, and the other server would become the host.
    avatars->loadAvatar(6, "@" + elsewhere.url().substr(std::string("http://").size()) + "/1-2-3.png");
    EXPECT_THAT(heard(), ElementsAre("LoadedAvatar"));
    EXPECT_THAT(elsewhere.requests(), IsEmpty());
}

TEST_F(Avatars, OnlyAFewAreDownloadedAtOnceAndTheRestFollowInTurn) {
    constexpr int BUDDIES = 10;
    server.otherwise([](const auto&) { return LoopbackServer::Answer{.fault = LoopbackServer::Answer::Fault::Stall}; });
    // Each user has a key of their own, so none of the ten can share a download.
    for (int user = 0; user < BUDDIES; ++user) avatars->loadAvatar(user, fmt::format("/1-1-{}.png", user));
    settle();
    EXPECT_THAT(server.requests(), SizeIs(AssetLoader::MAX_DOWNLOADS));

    // Stopping breaks off the stalled ones, which makes room for the others.
    server.stop();
    server.otherwise([png = PICTURE](const auto&) { return LoopbackServer::Answer{200, png}; });
    server.start();
    settle();
    // The request list outlives the restart: the stalled requests plus those that had been waiting
    // make ten. The stalled ones aren't sent again, so their users end up without a picture.
    EXPECT_THAT(server.requests(), SizeIs(BUDDIES));
    int pictures = 0;
    for (int user = 0; user < BUDDIES; ++user) pictures += cache.userHasAvatar(user);
    EXPECT_EQ(pictures, BUDDIES - static_cast<int>(AssetLoader::MAX_DOWNLOADS));
}

TEST_F(Avatars, DroppedDownloadsAreNeitherSentNorAnsweredAndTheNextAskingFetchesAfresh) {
    constexpr int BUDDIES = 10;
    server.otherwise([](const auto&) { return LoopbackServer::Answer{.fault = LoopbackServer::Answer::Fault::Stall}; });
    for (int user = 0; user < BUDDIES; ++user) avatars->loadAvatar(user, fmt::format("/1-1-{}.png", user));
    settle();
    // This must drop the downloads under way and those waiting for a place. If waiting ones
    // stayed, the restart below would send them and the request count would grow beyond
    // MAX_DOWNLOADS.
    avatars->dropDownloads();
    server.stop();
    server.otherwise([png = PICTURE](const auto&) { return LoopbackServer::Answer{200, png}; });
    server.start();
    settle();
    EXPECT_THAT(server.requests(), SizeIs(AssetLoader::MAX_DOWNLOADS));
    EXPECT_THAT(heard(), IsEmpty());

    // A dropped key mustn't be remembered as still on its way, or this call would wait for an
    // answer that doesn't come.
    avatars->loadAvatar(0, "/1-1-0.png");
    settle();
    EXPECT_TRUE(cache.userHasAvatar(0));
}

} // namespace
} // namespace zd
