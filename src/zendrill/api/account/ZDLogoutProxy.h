#pragma once

#include "zendrill/api/ZDProxy.h"

namespace zd {

/// Signs the player out at the server, then forgets the session and sends LOGOUT_USER_SUCCESSFUL.
class ZDLogoutProxy : public ZDCallProxy {
public:
    static constexpr std::string_view NAME = "ZDLogoutProxy";

    ZDLogoutProxy();

    void logout();

    /// Forgets the player, the password, the game and every token, and tells no server. Remembered logins stay.
    static void resetSession();

private:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;
};

} // namespace zd
