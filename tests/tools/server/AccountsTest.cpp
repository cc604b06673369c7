/*
 * Checks who can sign in, how long a token lasts, what is stored on disk and which data a token
 * opens, all against a running server. A Player pairs an id with a token, so a test can join one
 * student's id to another's token, a forged one or none. Changes to the options or hooks are
 * followed by start(), which restarts the server and keeps its accounts and tokens.
 */
#include "tools/server/ServerTest.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <semaphore>

namespace zd {

using ServerAccounts = ServerTest;

// The case of the name does not matter, but that of the password does. Each sign-in gives a token
// of its own, and an unknown name gets the same 401 as a wrong password.
TEST_F(ServerAccounts, OnlyTheRightPasswordSignsIn) {
    const Player mia{_mia.id, grant("mIA", "Mia-password").json().at("access_token")};
    EXPECT_NE(mia.token, _mia.token);
    EXPECT_EQ(call(mia, "GET", "/tokens/setup").json(),
              (Json{{"id", mia.id}, {"currentCompetition", 1}, {"currentRoundNumber", 0}}));

    const std::pair<const char*, const char*> wrong[] = {{"Mia", "mia-password"},
                                                         {"Mia", ""},
                                                         {"Mia", "leo-password"},
                                                         {"nobody", "x"},
                                                         {"' OR 1=1 --", "Mia-password"}};
    for (const auto& [name, password] : wrong) EXPECT_EQ(grant(name, password).status, 401) << name << ' ' << password;
}

// Signing out ends only the token that was sent, so a second sign-in of the same student goes on
// working. A new password ends that one too, but leaves another student's token alone.
TEST_F(ServerAccounts, ATokenEndsBySignOutPasswordResetOrAge) {
    const auto works = [&](const Player& player) { return call(player, "GET", "/tokens/setup").status == 200; };
    const Player elsewhere{_mia.id, grant("Mia", "Mia-password").json().at("access_token")};
    EXPECT_EQ(call(_mia, "GET", "/tokens/reset").status, 200);
    EXPECT_FALSE(works(_mia));
    EXPECT_TRUE(works(elsewhere));

    // For a name that exists, in whatever case, addUser keeps the id and replaces the password.
    EXPECT_EQ(_server.addUser("mia", "new"), _mia.id);
    EXPECT_FALSE(works(elsewhere));
    EXPECT_EQ(grant("Mia", "Mia-password").status, 401);
    EXPECT_EQ(grant("Mia", "new").status, 200);
    EXPECT_TRUE(works(_leo));
    _server.start();
    EXPECT_TRUE(works(_leo)) << "a token lasts over a restart";

    // With an empty lifetime even a token just issued is refused.
    _server.options().tokenLifetime = {};
    _server.start();
    EXPECT_FALSE(works(enrol("zara")));
}

// The hook stops the server in the middle of a password check: checking tells the test that the
// check has begun, and checked lets it go on.
TEST_F(ServerAccounts, ASignInHoldsUpNoOneWhileItChecksThePassword) {
    std::binary_semaphore checking{0};
    std::binary_semaphore checked{0};
    _server.hooks().duringPasswordCheck = [&] {
        checking.release();
        checked.acquire();
    };
    _server.start();
    // Signs in on another thread, waits until the check has begun, runs meanwhile on this thread
    // and only then lets the check end. Whatever meanwhile does is thus certain to fall within the
    // check.
    const auto holdSignIn = [&](const char* password, const std::function<void()>& meanwhile) {
        auto reply = std::async(std::launch::async, [&, password] { return grant("Mia", password); });
        checking.acquire();
        // Caught, as the sign-in would otherwise be held for ever.
        try {
            meanwhile();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        checked.release();
        return reply.get().status;
    };

    EXPECT_EQ(holdSignIn("Mia-password",
                         [&] {
                             EXPECT_EQ(fetch(_server.url(), "GET", "/support2/global/1point7/ping?timestamp=1").body,
                                       "online\n");
                             EXPECT_EQ(call(_leo, "GET", _leo.path("top_scores")).body, "[]");
                         }),
              200);
    // A new password that comes during the check ends the token that the old one was about to get.
    EXPECT_EQ(holdSignIn("Mia-password", [&] { _server.addUser("Mia", "changed"); }), 401);
}

TEST_F(ServerAccounts, NoPasswordOrTokenIsStored) {
    std::string stored;
    for (const auto& entry : std::filesystem::directory_iterator(_server.options().dataFolder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(file), {});
    }
    // This text must be found first. It shows that the files were read and hold plain text,
    // without which the two searches below would prove nothing.
    ASSERT_NE(stored.find("Bogwater Primary"), std::string::npos);
    EXPECT_EQ(stored.find("Mia-password"), std::string::npos);
    EXPECT_EQ(stored.find(_mia.token.get<std::string>()), std::string::npos);
}

// A valid token used on another student's path gives 403, while a forged or null token gives 401
// whatever the path.
TEST_F(ServerAccounts, AStudentReachesOnlyTheirOwnData) {
    const std::pair<const char*, const char*> calls[] = {
        {"GET", "top_scores"},      {"GET", "user_status"},      {"GET", "friends"},
        {"GET", "friend_requests"}, {"POST", "friend_requests"}, {"PUT", "friend_requests/2"},
        {"GET", "challenges"},      {"POST", "challenges/play"}, {"DELETE", "friend_requests/2"}};
    for (const auto& [method, path] : calls) {
        SCOPED_TRACE(path);
        EXPECT_EQ(call(_leo, method, _mia.path(path)).status, 403);
        EXPECT_EQ(call({_mia.id, "forged"}, method, _mia.path(path)).status, 401);
        EXPECT_EQ(call({_mia.id, nullptr}, method, _mia.path(path)).status, 401);
    }
    EXPECT_EQ(call({}, "GET", "/api/users/?username=Mia").status, 401);

    // Another student's game gives 404, just as if there were no such game. Only starting a new
    // game under another's id gives 403.
    const int game = begin(_mia);
    EXPECT_EQ(newGame({_mia.id, _leo.token}).status, 403);
    EXPECT_EQ(call(_leo, "POST", "/api/games/" + std::to_string(game) + "/activate").status, 404);
    EXPECT_EQ(save(_leo, game, result(game, 5)).status, 404);
    EXPECT_EQ(report(_leo, _mia.id, game).status, 404);
}

// A request without a token counts as the student named in anonymousStudent, so the page's 40
// points go to that student and also answer the challenge of 30 waiting for them.
TEST_F(ServerAccounts, TheWebPagePlaysWithoutATokenOnlyInItsOwnMode) {
    const Player page{0, nullptr};
    EXPECT_EQ(newGame(page).status, 401);

    _server.options().anonymousStudent = "leo";
    _server.start();
    _server.makeBuddies(_mia.id, _leo.id);
    _server.addGame(_mia.id, 30, _leo.id);
    const int game = play(page, 40, read(_leo, "challenges")[0]["id"]);
    EXPECT_EQ(report(page, 0, game).status, 200);
    EXPECT_EQ(_server.scores(_leo.id), std::vector{40});
    EXPECT_EQ(read(_mia, "challenges")[0]["state"], "game_over");

    // The mode opens little: another student's id gives 403, a forged token is not treated as a
    // missing one, and the buddy list still needs a token.
    EXPECT_EQ(newGame({_mia.id, nullptr}).status, 403);
    EXPECT_EQ(newGame({_leo.id, "forged"}).status, 401);
    EXPECT_EQ(call(page, "GET", _leo.path("friends")).status, 401);

    _server.options().anonymousStudent = "guest";
    _server.start();
    play(page, 50);
    // The score was stored before this call, so the account already existed and addUser finds its
    // id.
    EXPECT_EQ(_server.scores(_server.addUser("guest", "x")), std::vector{50});
}

} // namespace zd
