#pragma once

#include "platform/display/BitmapData.h"

#include <optional>
#include <string>
#include <vector>

namespace zd {

/// The body of SHOW_SCORES_POPUP, in the server's order.
using TopScores = std::vector<int>;

/// A buddy, or a player who asks to be one.
struct BuddyRecord {
    int id = 0;
    std::string username;
    /// A path on the competition server; empty when the server gave none.
    std::string avatarUrl;

    bool operator==(const BuddyRecord&) const = default;
};

/// The body of LOADED_FRIENDS_LIST and of LOADED_FRIEND_REQUESTS.
using BuddyList = std::vector<BuddyRecord>;

/// A player whom a search found.
struct FoundPlayer {
    int id = 0;
    std::string username;
    /// The school of the player's first class.
    std::optional<std::string> schoolName;

    bool operator==(const FoundPlayer&) const = default;
};

/// The body of SEARCHED_FOR_FRIEND.
using FoundPlayers = std::vector<FoundPlayer>;

/// How a challenge between the player and a buddy stands. A game that has not been played has the score 0.
struct ChallengeRecord {
    enum class State { OTHER, GAME_OVER, MY_TURN, THEIR_TURN };

    int id = 0;
    /// The buddy, whoever opened the challenge.
    int challengerId = 0;
    State state = State::OTHER;
    int challengerScore = 0;
    int userScore = 0;

    bool operator==(const ChallengeRecord&) const = default;
};

/// The body of REQUESTED_CHALLENGES.
using ChallengeList = std::vector<ChallengeRecord>;

/// The body of LOADED_AVATAR. The picture is null when none can be had.
struct LoadedAvatar {
    int friendId = 0;
    BitmapDataPtr avatar;
};

/// The body of USER_STATUS_UPDATE: how many more buddy requests and challenges wait than at the previous poll.
struct UserStatusUpdate {
    int friends = 0;
    int challenges = 0;

    bool operator==(const UserStatusUpdate&) const = default;
};

} // namespace zd
