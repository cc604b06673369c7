#pragma once

#include "common/api/proxies/APIProxy.h"

namespace zd {

/// Checks the app's version, and sends CHECK_FOR_AUTO_LOGIN or asks the player to upgrade.
class ZDMinAppVersionProxy : public APIProxy {
public:
    static constexpr std::string_view NAME = "ZDMinAppVersionProxy";

    ZDMinAppVersionProxy();

    void loadMinVersionNum();

private:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;
};

} // namespace zd
