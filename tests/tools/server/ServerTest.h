#pragma once

#include "support/StandInServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zd {

using Json = nlohmann::json;

struct Reply {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    std::string type;

    Json json() const { return Json::parse(body); }
};

/// One exchange over loopback HTTP. The path is sent as it stands.
Reply fetch(const std::string& url, const std::string& method, const std::string& path, const std::string& body = "",
            const std::string& type = "application/json");

/// A running server with two students signed in, and the app's calls written out by hand.
class ServerTest : public testing::Test {
protected:
    struct Player {
        int id;
        /// Null for the web page.
        Json token;

        std::string path(const std::string& rest) const { return "/api/users/" + std::to_string(id) + "/" + rest; }
    };

    Reply grant(const std::string& name, const std::string& password);
    Player enrol(const std::string& name, const std::string& school = "");

    /// Puts the player's token where the app does: in the body of a POST or PUT, else in the query.
    Reply call(const Player& player, const std::string& method, const std::string& path, Json body = Json::object());
    /// The answer to a GET below the player's own path.
    Json read(const Player& player, const std::string& what) { return call(player, "GET", player.path(what)).json(); }

    Reply newGame(const Player& player, int challenge = 0);
    /// Issues and activates a game, and returns its id.
    int begin(const Player& player, int challenge = 0);
    static Json result(int game, int score);
    Reply save(const Player& player, int game, const Json& result);
    /// A whole game, saved; returns its id.
    int play(const Player& player, int score, int challenge = 0);
    Reply report(const Player& player, int buddy, int game);

    StandInServer _server{{.integrity = "1000003,0x5a5a,0xfffff,100000,-17"}};
    Player _mia = enrol("Mia", "Bogwater Primary");
    Player _leo = enrol("leo");
};

} // namespace zd
