#pragma once

#include "zendrill/api/game/ZDGameCallProxy.h"

namespace zd {

/// Has the server issue a game, keeps its id and letters in ZendrillVO, and sends GAME_ID_AND_LETTERS_ARE_READY.
class ZDGameProxy : public ZDGameCallProxy {
public:
    static constexpr std::string_view NAME = "ZDGameProxy";

    ZDGameProxy();

    void load();

private:
    void tabletRequestGame();
    void browserRequestGame() { requestGame(std::nullopt); }
    void requestGame(const OptionalToken& token);
    void onRequestSuccess(QLRequestEvent& event) override;

    int _competitionId = 0;
    int _userId = 0;
    int _challengeId = 0;
};

} // namespace zd
