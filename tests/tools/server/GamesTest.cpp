/*
 * Plays games over HTTP as two students and checks what the server deals, accepts and keeps. A
 * game is issued, activated, then saved with a result whose checksum and pretzel must agree with
 * its id and score. The fixture's helpers build results that pass, and the tests alter them to see
 * them refused.
 */
#include "tools/server/ServerTest.h"

#include <gmock/gmock.h>
#include <set>

namespace zd {

using ServerGames = ServerTest;

TEST_F(ServerGames, DealsFifteenDifferentLettersByTheRules) {
    std::set<std::string> deals;
    for (int i = 0; i < 40; ++i) {
        const std::string letters = newGame(_mia).json().at("letters");
        EXPECT_THAT(letters, testing::MatchesRegex("[AEIOU]{4}[LNRSTDGBCMP]{8}[FHVWYKJXQZ]{3}"));
        EXPECT_EQ(std::set(letters.begin(), letters.end()).size(), 15u) << letters;
        // Index 12 is the first of the last three letters, so a deal with a U must have its Q
        // there.
        EXPECT_TRUE(letters.find('U') == std::string::npos || letters[12] == 'Q') << letters;
        deals.insert(letters);
    }
    EXPECT_GT(deals.size(), 30u);
}

TEST_F(ServerGames, TopScoresAreTheFiveBestSavedOnes) {
    EXPECT_EQ(read(_mia, "top_scores"), Json::array());
    // The 0 comes sixth and drops out, and both 80s count. Leo's 500 and the unsaved game must not
    // appear.
    for (const int score : {80, 9, 120, 0, 95, 80}) play(_mia, score);
    play(_leo, 500);
    begin(_mia);
    EXPECT_EQ(read(_mia, "top_scores"), (Json{120, 95, 80, 80, 9}));
}

TEST_F(ServerGames, TheIntegrityFieldsWrapAtThirtyTwoBits) {
    ASSERT_EQ(begin(_mia), 1);
    Json literal = result(1, 30000);
    // Worked out apart from result(), for game 1: 30000 * 100000 - 17 = 2999999983, less 2^32 is
    // -1294967313.
    literal["checksum"] = "f6d29";
    literal["pretzel"] = "LTEyOTQ5NjczMTM="; // -1294967313
    EXPECT_EQ(save(_mia, 1, literal).status, 200);
}

TEST_F(ServerGames, AForgedOrMalformedSaveStoresNothing) {
    const int game = begin(_mia);
    // Each is laid over a good result for score 16. Cut to 32 bits, 2^32 + 16 would pass as 16.
    // The -5 has matching integrity fields, so its sign alone must be refused.
    const Json changes[] = {
        {{"score", 17}},
        {{"checksum", result(game + 1, 16)["checksum"]}},
        {{"pretzel", result(game, 17)["pretzel"]}},
        {{"pretzel", "1599983"}},
        {{"score", "16"}},
        {{"score", 16.5}},
        {{"score", (1LL << 32) + 16}},
        result(game, -5),
        {{"gtc", nullptr}},
        {{"words_right", {"max", 3}}},
        {{"top_word", {"dog", 8}}},
        {{"top_word", Json::array()}},
        {{"log", "[]"}},
    };
    for (const Json& change : changes) {
        Json forged = result(game, 16);
        forged.update(change);
        EXPECT_EQ(save(_mia, game, forged).status, 422) << change;
    }
    const int inactive = newGame(_mia).json().at("id");
    EXPECT_EQ(save(_mia, inactive, result(inactive, 16)).status, 409);
    EXPECT_TRUE(_server.scores(_mia.id).empty());

    // The refusals above have not used the game up.
    Json wordless = result(game, 0);
    wordless["top_word"] = wordless["words_right"] = Json::array();
    EXPECT_EQ(save(_mia, game, wordless).status, 200);
}

TEST_F(ServerGames, AGameOutlivesARestartAndIsSavedOnce) {
    const int game = begin(_mia);
    _server.stop();
    EXPECT_EQ(save(_mia, game, result(game, 16)).status, 0);
    _server.start();
    EXPECT_EQ(save(_mia, game, result(game, 16)).status, 200);
    // A repeat is accepted but adds no second score.
    EXPECT_EQ(save(_mia, game, result(game, 16)).status, 200);
    EXPECT_EQ(save(_mia, game, result(game, 99)).status, 409);
    EXPECT_EQ(read(_mia, "top_scores"), Json{16});
}

TEST_F(ServerGames, PracticeReportsAddUpWithoutAToken) {
    const auto practise = [&](int competition, int count) {
        const Json body = {{"practice", {{"competition_id", competition}}}, {"count", count}};
        return fetch(_server.url(), "POST", "/api/games/practice", body.dump()).status;
    };
    EXPECT_EQ(practise(1, 2), 201);
    EXPECT_EQ(practise(1, 1), 201);
    EXPECT_EQ(practise(1, -1), 422);
    EXPECT_EQ(practise(7, 1), 404);
    EXPECT_EQ(_server.practiceGames(), 3);
}

} // namespace zd
