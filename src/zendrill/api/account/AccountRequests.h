#pragma once

#include "common/api/tokens/QLOAuthTokenRequest.h"
#include "zendrill/api/ZDRequest.h"
#include "zendrill/api/ZDRequestConsts.h"

namespace zd {

/// Asks whether this version of the app may still be used.
class ZDMinAppVersionRequest : public ZDPostRequest {
public:
    ZDMinAppVersionRequest(const std::string& os, const std::string& version);
};

/// Tests a user name and password.
class ZDLoginRequest : public QLOAuthTokenRequest {
public:
    using QLOAuthTokenRequest::QLOAuthTokenRequest;
};

/// Asks who the token's owner is, and which competition is on.
class ZDUserInfoRequest : public ZDRequest {
public:
    explicit ZDUserInfoRequest(const std::string& token) : ZDRequest(ZDRequestConsts::ZD_USER_INFO(), token) {}
};

/// Ends the token.
class ZDLogoutRequest : public ZDRequest {
public:
    explicit ZDLogoutRequest(const std::string& token) : ZDRequest(ZDRequestConsts::ZD_LOGOUT(), token) {}
};

/// Asks how many buddy requests and challenges wait for the player.
class ZDUserStatusRequest : public ZDRequest {
public:
    ZDUserStatusRequest(const std::string& token, int userId)
        : ZDRequest(ZDRequestConsts::getZD_USER_STATUS(userId), token) {}
};

} // namespace zd
