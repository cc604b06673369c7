/*
 * Maps the launcher's notifications to the commands that carry them out, so that a sender needs to
 * know only a name. Start-up is one of these notifications too: startup sends the root as its
 * body, which works only once initializeController has made the mapping.
 */
#include "zendrill/launcher/core/ZDLauncherFacade.h"

#include "common/shell/QLLobby.h"
#include "zendrill/launcher/core/LauncherCommands.h"

namespace zd {

void ZDLauncherFacade::startup(QLLobby& root) {
    sendNotification(STARTUP, &root);
}

void ZDLauncherFacade::initializeController() {
    QLLauncherFacade::initializeController();
    registerCommand<ZDLauncherStartupCommand>(STARTUP);
    // Related names share one command class here and in the lists below, so a change to that class
    // affects each name in its list.
    for (const auto name : {LOAD_MIN_APP_VERSION_NUMBER, LOGIN_USER, CHECK_FOR_AUTO_LOGIN})
        registerCommand<ZDLoginController>(name);
    for (const auto name : {ZENDRILL_REQUEST_USER_INFO, START_USER_STATUS_POLL, STOP_USER_STATUS_POLL})
        registerCommand<ZDUserInfoController>(name);
    registerCommand<ZDLogoutController>(LOGOUT_USER);
    for (const auto name : {LOAD_FRIENDS_LIST, LOAD_FRIEND_REQUESTS, SEARCH_FOR_FRIEND, ACCEPT_FRIEND_REQUEST,
                            DECLINE_FRIEND_REQUEST, ADD_FRIEND_REQUEST})
        registerCommand<ZDFriendsController>(name);
    registerCommand<ZDChallengeController>(REQUEST_CHALLENGES);
    registerCommand<ZDAvatarController>(LOAD_AVATAR);
    registerCommand<ZDLaunchExternalAppController>(LAUNCH_APP1_APP);
}

} // namespace zd
