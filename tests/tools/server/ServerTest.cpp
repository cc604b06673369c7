/*
 * Carries out the fixture's calls: small helpers build a JSON request, call() adds the player's
 * token, and fetch() makes the exchange. The larger helpers are made of the smaller, so play()
 * begins a game, computes a result and saves it. Where a helper checks a status, it uses EXPECT,
 * so a failure is recorded and the test goes on.
 */
#include "tools/server/ServerTest.h"

#include <csignal>
#include <fmt/core.h>
#include <httplib.h>
#include <sodium.h>

namespace zd {

namespace {

/// The server refuses a body that is too large as soon as it has read the head, and closes the connection while the
/// client may still be sending. The client then learns of it by an error, as the app does, not by being ended.
const bool IGNORES_BROKEN_PIPES = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;

} // namespace

Reply fetch(const std::string& url, const std::string& method, const std::string& path, const std::string& body,
            const std::string& type) {
    httplib::Client client(url);
    client.set_url_encode(false);
    // A longer wait counts as no answer, so it comes back as status 0.
    client.set_read_timeout(60);
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.set_header("Content-Type", type);
    const httplib::Result result = client.send(request);
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Content-Type")};
}

Reply ServerTest::grant(const std::string& name, const std::string& password) {
    const Json body = {{"grant_type", "password"}, {"username", name}, {"password", password}};
    return fetch(_server.url(), "POST", "/oauth/token?timestamp=1", body.dump());
}

// The user is added directly, not over HTTP, and then signs in. The fixture initialises its
// players with this, so _server must be declared before them. A refused sign-in throws at
// json().at().
ServerTest::Player ServerTest::enrol(const std::string& name, const std::string& school) {
    const int id = _server.addUser(name, name + "-password", school);
    return {id, grant(name, name + "-password").json().at("access_token")};
}

Reply ServerTest::call(const Player& player, const std::string& method, const std::string& path, Json body) {
    if (method == "POST" || method == "PUT") {
        // The body must be an object, and is a copy, so the caller's stays without a token. A null
        // token is sent as null here but left out of a query.
        body["auth_token"] = player.token;
        return fetch(_server.url(), method, path, body.dump());
    }
    const char joint = path.find('?') == std::string::npos ? '?' : '&';
    const std::string token = player.token.is_null() ? "" : "&auth_token=" + player.token.get<std::string>();
    return fetch(_server.url(), method, path + joint + "timestamp=1" + token);
}

Reply ServerTest::newGame(const Player& player, int challenge) {
    Json body = {{"competition_id", 1}, {"user_id", player.id}};
    if (challenge != 0) body["challenge_id"] = challenge;
    return call(player, "POST", "/api/games", body);
}

// Returns the id even when the activation fails, but throws if no game was issued.
int ServerTest::begin(const Player& player, int challenge) {
    const int game = newGame(player, challenge).json().at("id");
    EXPECT_EQ(call(player, "POST", fmt::format("/api/games/{}/activate", game)).status, 200);
    return game;
}

// The numbers must match the integrity string given to _server. For game 1 and score 16 the
// checksum is (1000003 ^ 16 ^ 0x5a5a) & 0xfffff = f1809, and the pretzel is the Base64 of
// "1599983". The product is taken in 64 bits and then wrapped to 32.
Json ServerTest::result(int game, int score) {
    const std::string sum = std::to_string(static_cast<int32_t>(score * 100000LL - 17));
    // The longest sum, "-2147483648", takes 16 characters and a terminator. libsodium aborts if
    // the buffer is too small.
    char pretzel[32];
    return {{"score", score},
            {"gtc", 1},
            {"dtc", 0},
            {"top_word", {"max", 9}},
            {"words_right", {"cat", "max"}},
            {"log", "W10="},
            {"checksum", fmt::format("{:x}", ((game * 1000003LL) ^ score ^ 0x5a5a) & 0xfffff)},
            {"pretzel", sodium_bin2base64(pretzel, sizeof pretzel, reinterpret_cast<const unsigned char*>(sum.data()),
                                          sum.size(), sodium_base64_VARIANT_ORIGINAL)}};
}

Reply ServerTest::save(const Player& player, int game, const Json& result) {
    return call(player, "POST", fmt::format("/api/games/{}/finalise", game), result);
}

int ServerTest::play(const Player& player, int score, int challenge) {
    const int game = begin(player, challenge);
    EXPECT_EQ(save(player, game, result(game, score)).status, 200);
    return game;
}

Reply ServerTest::report(const Player& player, int buddy, int game) {
    return call(player, "POST", player.path("challenges/play"),
                {{"challenge", {{"challengee_id", buddy}, {"game_id", game}}}});
}

} // namespace zd
