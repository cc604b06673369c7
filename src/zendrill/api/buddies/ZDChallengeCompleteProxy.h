#pragma once

#include "zendrill/api/game/ZDGameCallProxy.h"

namespace zd {

/// Tells the server that a saved game was played against a buddy.
class ZDChallengeCompleteProxy : public ZDGameCallProxy {
public:
    static constexpr std::string_view NAME = "ZDChallengeCompleteProxy";

    ZDChallengeCompleteProxy();

    void completeChallenge(int friendId, int gameId);

private:
    void onRequestSuccess(QLRequestEvent& event) override;
};

} // namespace zd
