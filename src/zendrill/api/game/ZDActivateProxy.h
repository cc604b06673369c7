#pragma once

#include "zendrill/api/game/ZDGameCallProxy.h"

namespace zd {

/// Tells the server that the current game starts, and sends GAME_ACTIVATED.
class ZDActivateProxy : public ZDGameCallProxy {
public:
    static constexpr std::string_view NAME = "ZDActivateProxy";

    ZDActivateProxy();

    void activate() { isInBrowser() ? browserActivate() : tabletActivate(); }

private:
    void tabletActivate();
    void browserActivate() { requestActivation(std::nullopt); }
    void requestActivation(const OptionalToken& token);
    void onRequestSuccess(QLRequestEvent& event) override;
};

} // namespace zd
