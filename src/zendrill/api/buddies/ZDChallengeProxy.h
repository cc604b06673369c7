#pragma once

#include "zendrill/api/Records.h"
#include "zendrill/api/ZDProxy.h"

namespace zd {

/// Sends REQUESTED_CHALLENGES with the player's ChallengeList.
class ZDChallengeProxy : public ZDCallProxy {
public:
    static constexpr std::string_view NAME = "ZDChallengeProxy";

    ZDChallengeProxy();

    void requestChallenges();

private:
    void onRequestSuccess(QLRequestEvent& event) override;
};

} // namespace zd
