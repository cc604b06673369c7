/*
 * Checks invitations, buddies' pictures and challenges by acting as one student and then the
 * other. In a challenge, one student plays a game and reports it to a buddy, who finds it in their
 * list, plays under its id and reports back. The server holds all the state, so the order of calls
 * within a test matters. Between the steps the helpers read the lists of both students, whose
 * views of one challenge must mirror each other.
 */
#include "tools/server/ServerTest.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

namespace zd {

class ServerBuddies : public ServerTest {
protected:
    int invite(const Player& player, int other) {
        return call(player, "POST", player.path("friend_requests"), {{"friend_id", other}}).status;
    }

    // PUT accepts the invitation and DELETE declines it. The path holds the id of the student who
    // sent it, not an id of the invitation.
    int answer(const Player& player, const char* method, int inviter) {
        return call(player, method, player.path("friend_requests/" + std::to_string(inviter))).status;
    }

    // Puts a semicolon after each name, so an empty list gives "" and "Mia;" means exactly one
    // entry.
    std::string names(const Player& player, const char* list) {
        std::string names;
        for (const Json& record : read(player, list)) names += record.at("username").get<std::string>() + ';';
        return names;
    }

    /// The player's one challenge: its state, their score and the buddy's.
    Json standing(const Player& player, const Player& buddy) {
        const Json challenges = read(player, "challenges");
        EXPECT_EQ(challenges.size(), 1u);
        const Json& challenge = challenges.at(0);
        // The challenger is the other student from the reader's point of view, even when the
        // reader began the challenge.
        EXPECT_EQ(challenge.at("challengerId"), buddy.id);
        return Json::array({challenge.at("state"), challenge.at("userScore"), challenge.at("challengerScore")});
    }

    // Throws when the list is empty, which fails the test there instead of going on with a made-up
    // id.
    int challengeOf(const Player& player) { return read(player, "challenges").at(0).at("id"); }
};

// The case of a name does not matter, but a part of it finds nothing. A student without a class
// still has the list, empty.
TEST_F(ServerBuddies, SearchFindsWholeNamesOnly) {
    const auto search = [&](const std::string& name) {
        return call(_leo, "GET", "/api/users/?username=" + name).json();
    };
    EXPECT_EQ(search("mia"), Json::parse(R"([{"id":1, "username":"Mia",
                                              "studentClasses":[{"schoolName":"Bogwater Primary"}]}])"));
    EXPECT_EQ(search("leo").at(0).at("studentClasses"), Json::array());
    // Decoded, %25 is a percent sign, %27 a quote and %20 a space, and %FF is not valid UTF-8.
    // Each is taken as a plain name that nobody has.
    for (const char* name : {"Mi", "%25", "%27%20OR%201%20--", "%FF"}) EXPECT_EQ(search(name), Json::array()) << name;
}

// An open invitation shows only in the list of the invited student. The inviter can neither accept
// it nor send it twice.
TEST_F(ServerBuddies, OnlyTheInvitedStudentCanAccept) {
    EXPECT_EQ(invite(_mia, _mia.id), 422);
    EXPECT_EQ(invite(_mia, 99), 404);
    EXPECT_EQ(invite(_mia, _leo.id), 201);
    EXPECT_EQ(invite(_mia, _leo.id), 400);
    EXPECT_EQ(answer(_mia, "PUT", _leo.id), 404);
    EXPECT_EQ(names(_mia, "friends") + names(_mia, "friend_requests"), "");
    EXPECT_EQ(names(_leo, "friend_requests"), "Mia;");
    EXPECT_EQ(read(_leo, "user_status"), (Json{{"friendRequests", 1}, {"requestedChallenges", 0}}));

    EXPECT_EQ(answer(_leo, "PUT", _mia.id), 200);
    // Accepting again succeeds as well and adds no second entry to either list.
    EXPECT_EQ(answer(_leo, "PUT", _mia.id), 200);
    EXPECT_EQ(names(_mia, "friends"), "leo;");
    EXPECT_EQ(names(_leo, "friends"), "Mia;");
    EXPECT_EQ(names(_leo, "friend_requests"), "");
    EXPECT_EQ(invite(_leo, _mia.id), 400);
}

TEST_F(ServerBuddies, DecliningEndsAnInvitationAndInvitingBackAcceptsIt) {
    invite(_mia, _leo.id);
    EXPECT_EQ(answer(_leo, "DELETE", _mia.id), 200);
    EXPECT_EQ(answer(_leo, "PUT", _mia.id), 404);
    EXPECT_EQ(names(_leo, "friends") + names(_leo, "friend_requests"), "");

    EXPECT_EQ(invite(_mia, _leo.id), 201);
    // An invitation that crosses an open one accepts it, so the two are buddies without a PUT.
    EXPECT_EQ(invite(_leo, _mia.id), 201);
    EXPECT_EQ(names(_mia, "friends"), "leo;");
}

TEST_F(ServerBuddies, EachHasAPictureOfTheirOwn) {
    _server.makeBuddies(_mia.id, _leo.id);
    // Fetches the picture of the player's only buddy, not the player's own. The query after the
    // path must not keep the picture from being found.
    const auto picture = [&](const Player& player) {
        const std::string path = read(player, "friends").at(0).at("avatarUrl");
        EXPECT_THAT(path, testing::MatchesRegex("/[a-z]+/[0-9]+-[0-9]+-[0-9]+\\.png"));
        return fetch(_server.url(), "GET", path + "?timestamp=1").body;
    };
    const std::string png = picture(_mia);
    EXPECT_NE(png, picture(_leo));
    // SDL reads straight from png without a copy, so the string must outlive the decoding. The
    // final 1 has the loader free the stream, even if it fails.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_TRUE(decoded) << SDL_GetError();
    EXPECT_EQ(decoded->w, decoded->h);
    SDL_FreeSurface(decoded);
    // A name of the right form is not enough: there must be a picture behind it.
    EXPECT_EQ(fetch(_server.url(), "GET", "/avatars/0-0-7.png").status, 404);
}

TEST_F(ServerBuddies, AChallengeIsAnsweredOnTheSameLettersAndCountsOnce) {
    _server.makeBuddies(_mia.id, _leo.id);
    const Json issued = newGame(_mia).json();
    const int opening = issued.at("id");
    call(_mia, "POST", "/api/games/" + std::to_string(opening) + "/activate");
    // A game that is activated but has no saved result cannot be reported yet.
    EXPECT_EQ(report(_mia, _leo.id, opening).status, 409);
    save(_mia, opening, result(opening, 120));
    // The second report is accepted but adds no second challenge, as standing expects exactly one.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(report(_mia, _leo.id, opening).status, 200);
    EXPECT_EQ(standing(_mia, _leo), (Json{"their_turn", 120, 0}));
    EXPECT_EQ(standing(_leo, _mia), (Json{"my_turn", 0, 120}));
    EXPECT_EQ(read(_leo, "user_status").at("requestedChallenges"), 1);
    EXPECT_EQ(read(_mia, "user_status").at("requestedChallenges"), 0);

    const int challenge = challengeOf(_leo);
    // The challenge's id is of use only to the student who was challenged, so its own challenger
    // gets 404.
    EXPECT_EQ(newGame(_mia, challenge).status, 404);
    const Json answering = newGame(_leo, challenge).json();
    EXPECT_EQ(answering.at("letters"), issued.at("letters"));
    // Asked again, as by an app that was ended during the game, the server gives the same game: no second try.
    const int answer = play(_leo, 95, challenge);
    EXPECT_EQ(answer, answering.at("id"));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(report(_leo, _mia.id, answer).status, 200);
    EXPECT_EQ(newGame(_leo, challenge).status, 409);
    EXPECT_EQ(standing(_mia, _leo), (Json{"game_over", 120, 95}));
    EXPECT_EQ(standing(_leo, _mia), (Json{"game_over", 95, 120}));
    EXPECT_EQ(read(_leo, "user_status").at("requestedChallenges"), 0);
}

// The answer is saved but not reported at first. It still uses up the one try, hence the 409, and
// ends the challenge. The late report is then accepted without a second entry in the scores.
TEST_F(ServerBuddies, ASavedAnswerWhoseReportWasLostStillAnswersOnce) {
    _server.makeBuddies(_mia.id, _leo.id);
    _server.addGame(_mia.id, 120, _leo.id);
    const int challenge = challengeOf(_leo);
    const int answer = play(_leo, 30, challenge);
    EXPECT_EQ(newGame(_leo, challenge).status, 409);
    EXPECT_EQ(standing(_mia, _leo), (Json{"game_over", 120, 30}));
    EXPECT_EQ(newGame(_leo, challenge).status, 409);
    EXPECT_EQ(report(_leo, _mia.id, answer).status, 200);
    EXPECT_EQ(_server.challengeScores(_leo.id), std::vector{30});
}

// A game can be reported only to a buddy, and to one alone. Once it has gone to the first, a new
// buddy gives 409 instead of the stranger's 403.
TEST_F(ServerBuddies, AGameChallengesOneBuddyAndNoStranger) {
    const Player zara = enrol("zara");
    _server.makeBuddies(_mia.id, _leo.id);
    const int game = play(_mia, 10);
    EXPECT_EQ(report(_mia, zara.id, game).status, 403);
    EXPECT_EQ(report(_mia, _leo.id, game).status, 200);
    _server.makeBuddies(_mia.id, zara.id);
    EXPECT_EQ(report(_mia, zara.id, game).status, 409);
    EXPECT_EQ(newGame(zara, challengeOf(_leo)).status, 404);
    EXPECT_EQ(read(zara, "challenges"), Json::array());
}

// Each student challenges the other before answering, so two challenges are open, but a list shows
// one per buddy. The one waiting for the reader comes first: 20 to beat. Once that is answered
// with 30, the list shows the reader's own challenge with 10, still open until the buddy plays 40.
// Were the reader's own shown first, neither would learn that it was their turn.
TEST_F(ServerBuddies, CrossedChallengesLeaveNobodyWaitingForEver) {
    _server.makeBuddies(_mia.id, _leo.id);
    report(_mia, _leo.id, play(_mia, 10));
    report(_leo, _mia.id, play(_leo, 20));
    EXPECT_EQ(standing(_mia, _leo), (Json{"my_turn", 0, 20}));
    report(_mia, _leo.id, play(_mia, 30, challengeOf(_mia)));
    EXPECT_EQ(standing(_mia, _leo), (Json{"their_turn", 10, 0}));
    report(_leo, _mia.id, play(_leo, 40, challengeOf(_leo)));
    EXPECT_EQ(standing(_mia, _leo), (Json{"game_over", 10, 40}));
}

} // namespace zd
