#pragma once

#include "zendrill/api/Records.h"
#include "zendrill/api/ZDProxy.h"

namespace zd {

/// Sends SHOW_SCORES_POPUP with the player's TopScores, which are empty when the answer is no list.
class ZDTopScoresProxy : public ZDCallProxy {
public:
    static constexpr std::string_view NAME = "ZDTopScoresProxy";

    ZDTopScoresProxy();

    void load();

private:
    void onRequestSuccess(QLRequestEvent& event) override;
};

} // namespace zd
