#pragma once

#include "zendrill/api/game/ZDGameCallProxy.h"

namespace zd {

/// Hands the game that ZendrillVO holds to the server, and sends SCORE_SAVED.
class ZDSaveScoreProxy : public ZDGameCallProxy {
public:
    static constexpr std::string_view NAME = "ZDSaveScoreProxy";

    ZDSaveScoreProxy();

    void saveScore();

private:
    void tabletSaveScore();
    void browserSaveScore() { requestSave(std::nullopt); }
    void requestSave(const OptionalToken& token);
    void onRequestSuccess(QLRequestEvent& event) override;
};

} // namespace zd
