#pragma once

#include "platform/core/Singleton.h"

#include <string>

namespace zd {

/// The signed-in player. The password stays in memory until the sign-out, for fetching access tokens.
class ZDUserVO : public Singleton<ZDUserVO> {
public:
    static constexpr int DEFAULT_COMPETITION_ID = 1;

    /// Forgets the player, and wipes the password.
    void reset();
    /// Makes this player the shared library's user.
    void populateQLUserVO() const;

    /// Both are empty when nobody is signed in, and in a game that a web page started.
    std::string userName;
    std::string password;
    /// 0 for nobody.
    int zdUserId = 0;
    int currentRoundNum = 0;
    int competitionId = DEFAULT_COMPETITION_ID;
    /// What was pending at the last status poll.
    int numFriendRequests = 0;
    int numChallengeRequests = 0;

private:
    friend Singleton;
    ZDUserVO() = default;
};

} // namespace zd
