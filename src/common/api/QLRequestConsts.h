/*
 * Builds request addresses by adding fixed paths to the server bases held in Settings. Nothing is
 * cached, so a change of server shows in the next call, while a string obtained earlier keeps the
 * old base. The paths begin with a slash, so the base is expected to end without one.
 */
#pragma once

#include "common/model/Settings.h"

#include <cstdint>

namespace zd {

/// The addresses of the learning platform and the asset server, built from the bases as they are at each call.
struct QLRequestConsts {
    /// The scheme that opens the maker's main app.
    static constexpr std::string_view MAIN_APP_URI_SCHEME = "quorlane://";

    static std::string QL_CURRENT_SERVER() { return Settings::getInstance().platformServer.current(); }
    static std::string QL_PROD_SERVER() { return Settings::getInstance().platformServer.production(); }
    static std::string QL_STAGING_SERVER() { return Settings::getInstance().platformServer.staging(); }
    // The demo address is unwrapped with value(), so this may be called only where a demo server
    // is set.
    static std::string QL_DEMO_SERVER() { return Settings::getInstance().platformServer.demo().value(); }
    static std::string ORB_CURRENT_SERVER() { return Settings::getInstance().contentServer.current(); }
    static std::string QL_CURRENT_ASSET_BUCKET() { return Settings::getInstance().assetServer; }
    static std::string QL_URL_MONITOR_TEST() { return Settings::getInstance().urlMonitorTestAddress; }

    static std::string OAUTH_TOKEN() { return QL_CURRENT_SERVER() + "/oauth/token"; }
    // For user 42 this gives the current server's address followed by /api/users/42/jwt.
    static std::string getJSON_WEB_TOKEN(int64_t userId) { return api() + "/users/" + std::to_string(userId) + "/jwt"; }
    static std::string ACCOMPLISHMENTS() { return tabletApi() + "/accomplishments.json"; }
    static std::string USER_DATA_STORE() { return tabletApi() + "/user_data_store"; }
    static std::string SPEND_CREDITS() { return tabletApi() + "/spend"; }
    static std::string EXERCISE_ANALYTICS() { return api() + "/exercise_analytics"; }
    static std::string INTERCOM_ANALYTICS() { return api() + "/analytics/events"; }

private:
    static std::string api() { return QL_CURRENT_SERVER() + "/api"; }
    static std::string tabletApi() { return api() + "/tablet/v1"; }
};

} // namespace zd
