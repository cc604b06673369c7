/*
 * Plays one long-lived app as several students in turn and checks that nothing of one student
 * reaches the next. The fixture sets up the server and its users, then the app, whose network hook
 * hands back the pointer through which tests spoil requests. The helpers chain between sign-ins
 * and sign-outs, and the verdicts come from the notices that reached the server and the texts left
 * on screen.
 */
#include "InProcessApp.h"
#include "support/Player.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zd {
namespace {

using Fault = FaultyNetwork::Fault;
using testing::ElementsAre;

constexpr const char* PASSWORD = "Tadpole-42";
constexpr int UNTIL_THE_NEXT_POLL = 21 * 60;
constexpr int UNTIL_A_TIME_OUT = 31 * 60;

/// One copy of the app in a classroom, which serves student after student.
class Classroom : public testing::Test {
protected:
    Classroom() {
        // `server` is declared before `player`, so it exists when the app is built and is
        // destroyed after it.
        player.emplace(std::make_unique<InProcessApp>(server, [&](FaultyNetwork& installed) { network = &installed; }));
        player->frames(1);
    }

    void failToLoadTopScores() {
        // The fault has to be armed before the click that sends the request.
        network->spoil("GET /api/users/*/top_scores", Fault::ServerError);
        player->clickOn(Player::SCORES);
        player->answer("Could not load your top scores.", Player::OK);
    }

    /// A practice game whose report the server refuses.
    void practiseAndFailToReport() {
        network->spoil("POST /api/games/practice", Fault::ServerError);
        player->clickOn(Player::PRACTISE);
        player->startGame();
        player->sitOutGame();
        player->answer("Could not add your game to the community's total game count.", Player::OK);
        player->waitForResults();
        player->clickOn(Player::CONTINUE);
        player->waitFor(Player::LOGIN);
    }

    /// Whom each error notice names, oldest first.
    std::vector<std::string> namedInNotices() {
        std::vector<std::string> names;
        // A session without a `userName` reads as "", which is how a notice sent after a sign-out
        // shows up in the list.
        for (const std::string& notice : server.notices())
            names.push_back(nlohmann::json::parse(notice).at("session").value("userName", ""));
        return names;
    }

    StandInServer server{{.letters = "IHYEPGNWCTOLARS"}};
    int miaId = server.addUser("mia", PASSWORD);
    int leoId = server.addUser("leo", PASSWORD);
    FaultyNetwork* network = nullptr;
    std::optional<Player> player;
};

TEST_F(Classroom, ANoticeNamesTheStudentWhoIsSignedInWhenItIsSentAndNobodyAfterASignOut) {
    player->signIn("mia", PASSWORD);
    failToLoadTopScores();
    player->signOut();
    practiseAndFailToReport();

    player->signIn("leo", PASSWORD);
    failToLoadTopScores();
    // The server ends leo's session, and the poll that finds it so files a notice too.
    server.addUser("leo", PASSWORD);
    player->frames(UNTIL_THE_NEXT_POLL);
    player->answer("You are no longer logged in.", Player::OK);
    practiseAndFailToReport();

    // In order: mia's scores, the practice game after her sign-out, leo's scores, leo's poll, and
    // the practice game after his forced sign-out.
    EXPECT_THAT(namedInNotices(), ElementsAre("mia", "", "leo", "leo", ""));
}

TEST_F(Classroom, AForcedSignOutEndsTheStudentsCallsSoThatNoneOfThemTurnsUpForTheNext) {
    player->signIn("mia", PASSWORD);
    network->spoil("GET /api/users/*/top_scores", Fault::Stall);
    player->clickOn(Player::SCORES);
    // While mia's scores are on their way, the server ends her session, which the poll finds.
    server.addUser("mia", PASSWORD);
    // The poll comes after 21 seconds and the time-out after 31, so mia's request is still open
    // when her session ends.
    player->frames(UNTIL_THE_NEXT_POLL);
    player->answer("You are no longer logged in.", Player::OK);

    player->signIn("leo", PASSWORD);
    player->frames(UNTIL_A_TIME_OUT);
    // Without this check the test would also pass if the stall had never met a request.
    EXPECT_TRUE(network->hasStruck());
    EXPECT_THAT(player->texts(), ElementsAre("leo"));
}

TEST_F(Classroom, AStudentSentBackToSignInByAFailureLeavesTheNextOneToldOfTheirOwnChallenges) {
    const int zaraId = server.addUser("zara", PASSWORD);
    for (const int student : {miaId, leoId}) {
        // Both students have a challenge waiting, so leo is due the same tip that mia has already
        // dismissed.
        server.makeBuddies(student, zaraId);
        server.addGame(zaraId, 40, student);
    }
    player->signIn("mia", PASSWORD);
    player->answer("You have one pending challenge.", Player::OK);
    network->spoil("GET /api/users/*/friends", Fault::ServerError);
    player->clickOn(Player::CHALLENGE);
    player->answer("Could not load your list of Rere Zovaviz.", Player::OK);

    player->signIn("leo", PASSWORD);
    player->waitFor(Driver::textWith("You have one pending challenge."));
}

} // namespace
} // namespace zd
