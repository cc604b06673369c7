/*
 * Gathers the proxy headers for the API tests, gives the launcher's notification names a short
 * alias, and offers buddyCall, which runs a ZDFriendProxy method once a token has been fetched.
 */
#pragma once

#include "ApiTest.h"
#include "zendrill/api/ZDOAuthTokenMonitor.h"
#include "zendrill/api/account/ZDLoginProxy.h"
#include "zendrill/api/account/ZDLogoutProxy.h"
#include "zendrill/api/account/ZDMinAppVersionProxy.h"
#include "zendrill/api/account/ZDUserInfoProxy.h"
#include "zendrill/api/account/ZDUserStatusProxy.h"
#include "zendrill/api/buddies/ZDAvatarProxy.h"
#include "zendrill/api/buddies/ZDChallengeCompleteProxy.h"
#include "zendrill/api/buddies/ZDChallengeProxy.h"
#include "zendrill/api/buddies/ZDFriendProxy.h"
#include "zendrill/api/game/ZDActivateProxy.h"
#include "zendrill/api/game/ZDGameProxy.h"
#include "zendrill/api/game/ZDPracticeGameProxy.h"
#include "zendrill/api/game/ZDSaveScoreProxy.h"
#include "zendrill/api/game/ZDTopScoresProxy.h"
#include "zendrill/model/ZDLauncherNotifications.h"

namespace zd {

using Launcher = ZDLauncherNotifications;

/// Makes a buddy call as the launcher's command does for the notification `asking`: the token first.
template <class Operation, class... Arguments>
void buddyCall(std::string_view asking, Operation operation, Arguments... arguments) {
    // Both callbacks capture by value, because they may run after this function has returned. That
    // copies a view, not its text, so what `asking` points to must live until the token is
    // settled, as the notification constants do.
    const ZDUserVO& user = ZDUserVO::getInstance();
    ZDOAuthTokenMonitor::getInstance().retrieveOAuthToken(
        user.userName, user.password,
        [=](const std::string& token) { std::invoke(operation, ApiTest::proxy<ZDFriendProxy>(), token, arguments...); },
        [=](const TokenError& failure) {
            // Without a token the operation isn't run. The proxy gets the notification's name
            // instead, which tells it which call has failed.
            ApiTest::proxy<ZDFriendProxy>()->customOAuthTokenLoadError(failure, {std::string(asking)});
        });
}

} // namespace zd
