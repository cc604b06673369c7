#pragma once

#include "common/api/tokens/OAuthTokenMonitor.h"
#include "zendrill/api/ZDRequestConsts.h"

namespace zd {

/// Keeps the access token that the competition server's calls carry.
class ZDOAuthTokenMonitor : public OAuthTokenMonitor, public Singleton<ZDOAuthTokenMonitor> {
private:
    friend Singleton;
    ZDOAuthTokenMonitor() = default;

    std::string tokenCheckAddress() const override { return ZDRequestConsts::ZD_USER_INFO(); }
};

} // namespace zd
