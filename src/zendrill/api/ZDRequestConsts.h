/*
 * Builds the addresses of the server's calls by joining path pieces onto the current server, and
 * passes on the web page addresses from the configuration. The longer paths are made from the
 * shorter ones, so a change to a base such as the users' or the games' path moves all that grow
 * from it. No address is stored here, as each call reads ZDConfig again.
 */
#pragma once

#include "zendrill/model/ZDConfig.h"

#include <string>

namespace zd {

/// The product's addresses. Each is built when it is asked for, so it follows a server that has been replaced.
struct ZDRequestConsts {
    // The API paths below start from this one, and not from the production or staging server
    // directly.
    static std::string ZD_CURRENT_SERVER() { return config().competitionServer.current(); }
    static std::string ZD_PROD_SERVER() { return config().competitionServer.production(); }
    static std::string ZD_STAGING_SERVER() { return config().competitionServer.staging(); }

    static std::string ZD_MIN_APP_VERSION() { return ZD_CURRENT_SERVER() + "/api/app_version/validate"; }
    static std::string ZD_USER_INFO() { return ZD_CURRENT_SERVER() + "/tokens/setup"; }
    static std::string ZD_LOGOUT() { return ZD_CURRENT_SERVER() + "/tokens/reset"; }
    static std::string getZD_USER_STATUS(unsigned userId) { return user(userId) + "/user_status"; }

    static std::string ZD_GAME_SETUP() { return ZD_CURRENT_SERVER() + "/api/games"; }
    static std::string getZD_GAME_ACTIVATE(int gameId) { return game(gameId) + "/activate"; }
    static std::string getZD_GAME_FINALISE(int gameId) { return game(gameId) + "/finalise"; }
    // Grows from the games path but names no game, unlike activate and finalise, which need an id.
    static std::string ZD_GAME_PRACTICE() { return ZD_GAME_SETUP() + "/practice"; }
    static std::string getTOP_SCORES(int userId) { return user(userId) + "/top_scores"; }

    static std::string getZD_LIST_OF_CHALLENGES(unsigned userId) { return user(userId) + "/challenges"; }
    static std::string getCHALLENGE_COMPLETE(unsigned userId) { return user(userId) + "/challenges/play"; }
    // Ends in a slash, unlike the other paths, because user() appends the id to it directly.
    // Without the slash, user 7 would give "users7".
    static std::string ZD_FIND_USER() { return ZD_CURRENT_SERVER() + "/api/users/"; }
    static std::string getZD_FRIENDS(int userId) { return user(userId) + "/friends"; }
    static std::string getZD_FRIEND_REQUESTS(int userId) { return user(userId) + "/friend_requests"; }
    // Sending a request uses the same address as listing them, so the two calls can't be told
    // apart by address.
    static std::string getZD_SEND_FRIEND_REQUEST(int userId) { return getZD_FRIEND_REQUESTS(userId); }
    static std::string getZD_ACCEPT_FRIEND_REQUEST(int userId, int friendId) {
        // For user 7 and friend 9 the path ends in "/api/users/7/friend_requests/9".
        return getZD_FRIEND_REQUESTS(userId) + "/" + std::to_string(friendId);
    }
    // Shares its address with accepting, so a change to that path changes both.
    static std::string getZD_DECLINE_FRIEND_REQUEST(int userId, int friendId) {
        return getZD_ACCEPT_FRIEND_REQUEST(userId, friendId);
    }

    // Web pages.
    static std::string ZD_DECOMMISSIONED_QL_URL() { return config().decommissionedAddress; }
    static std::string ZD_SIGNUP_ADULT_INITIATED() { return config().signUpAddress; }
    static std::string ZD_SIGNUP_STUDENT_INITIATED() { return config().signUpAddress; }

private:
    static const ZDConfig& config() { return ZDConfig::getInstance(); }
    // The id is 64 bits wide because some callers pass an int and others an unsigned, and both fit
    // without a change of value.
    static std::string user(int64_t id) { return ZD_FIND_USER() + std::to_string(id); }
    static std::string game(int id) { return ZD_GAME_SETUP() + "/" + std::to_string(id); }
};

} // namespace zd
