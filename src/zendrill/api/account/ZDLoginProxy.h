#pragma once

#include "zendrill/api/ZDProxy.h"

namespace zd {

/// Tests a user name and password. If they are right it keeps them in ZDUserVO and sends ZENDRILL_REQUEST_USER_INFO;
/// if the server refuses them, the user is no longer remembered.
class ZDLoginProxy : public ZDProxy {
public:
    static constexpr std::string_view NAME = "ZDLoginProxy";

    ZDLoginProxy();

    void login(const std::string& userName, const std::string& password);

private:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;
};

} // namespace zd
