#pragma once

#include "zendrill/api/ZDProxy.h"

namespace zd {

/// Completes a sign-in: fills the player's records and sends LOAD_MAIN_MENU, or says why the player cannot take part.
class ZDUserInfoProxy : public ZDCallProxy {
public:
    static constexpr std::string_view NAME = "ZDUserInfoProxy";

    ZDUserInfoProxy();

    void requestUserInfo();

private:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;
    void onOAuthTokenLoadError(const TokenError& failure) override;

    void admit(int userId, int competitionId, int roundNumber);
    void turnAway(const std::string& reason, const QLRequest& request);
};

} // namespace zd
