/*
 * Turns notifications into work, for the most part by choosing a proxy by the notification's name
 * and handing it the body. Startup registers the mediators instead, and the store command opens an
 * address. Buddy calls first wait for an access token, and are dropped if the challenge popup that
 * was open when they were asked for has gone by then. Automatic sign-in sends a LOGIN_USER of its
 * own, so it takes the same path as a typed login.
 */
#include "zendrill/launcher/core/LauncherCommands.h"

#include "common/model/Address.h"
#include "common/model/FlashVarsVO.h"
#include "common/model/LocalLoginStoreVO.h"
#include "common/model/Settings.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLLogger.h"
#include "zendrill/api/ZDOAuthTokenMonitor.h"
#include "zendrill/api/account/ZDLoginProxy.h"
#include "zendrill/api/account/ZDLogoutProxy.h"
#include "zendrill/api/account/ZDMinAppVersionProxy.h"
#include "zendrill/api/account/ZDUserInfoProxy.h"
#include "zendrill/api/account/ZDUserStatusProxy.h"
#include "zendrill/api/buddies/ZDAvatarProxy.h"
#include "zendrill/api/buddies/ZDChallengeProxy.h"
#include "zendrill/api/buddies/ZDFriendProxy.h"
#include "zendrill/launcher/buddies/ZDChallengePopupMediator.h"
#include "zendrill/launcher/core/NotificationBodies.h"
#include "zendrill/launcher/core/ZDLauncherJunctionMediator.h"
#include "zendrill/launcher/core/ZDLauncherMediator.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {

using Notes = ZDLauncherNotifications;

void ZDLauncherStartupCommand::execute(const Notification& note) {
    facade()->registerMediator(make<ZDLauncherJunctionMediator>());
    facade()->registerMediator(make<ZDLauncherMediator>(note.body.as<ZDLauncher>()));
}

void ZDLoginController::execute(const Notification& note) {
    if (note.name == Notes::LOAD_MIN_APP_VERSION_NUMBER) {
        obtainProxy<ZDMinAppVersionProxy>(*facade())->loadMinVersionNum();
    } else if (note.name == Notes::LOGIN_USER) {
        // The body must be a LoginDetails, which is also what checkForAutoLogin sends.
        const auto& login = note.body.as<LoginDetails>();
        obtainProxy<ZDLoginProxy>(*facade())->login(login.userName, login.password);
    } else if (note.name == Notes::CHECK_FOR_AUTO_LOGIN) {
        checkForAutoLogin();
    } else {
        QLLogger::switchNotFound(note.name);
    }
}

void ZDLoginController::checkForAutoLogin() {
    const ZendrillVO& record = ZendrillVO::getInstance();
    // The flag is set only when the launch parameters held both a name and a password, so neither
    // needs testing again.
    if (!record.loginDetailsArePrepopulated) return;

    LocalLoginStoreVO& remembered = LocalLoginStoreVO::getInstance();
    remembered.load();
    remembered.addUser(record.prepopulatedUserName, record.prepopulatedPassword);
    remembered.setTempUser(record.prepopulatedUserName);
    sendNotification(Notes::LOGIN_USER, LoginDetails{record.prepopulatedUserName, record.prepopulatedPassword});
}

void ZDUserInfoController::execute(const Notification& note) {
    if (note.name == Notes::ZENDRILL_REQUEST_USER_INFO) {
        obtainProxy<ZDUserInfoProxy>(*facade())->requestUserInfo();
    } else if (note.name == Notes::START_USER_STATUS_POLL) {
        obtainProxy<ZDUserStatusProxy>(*facade())->startStatusPoll();
    } else if (note.name == Notes::STOP_USER_STATUS_POLL) {
        // A new proxy would poll as it was registered.
        if (auto* poll = facade()->retrieveProxy<ZDUserStatusProxy>(ZDUserStatusProxy::NAME)) poll->stopStatusPoll();
    }
}

void ZDLogoutController::execute(const Notification&) {
    obtainProxy<ZDLogoutProxy>(*facade())->logout();
}

void ZDFriendsController::execute(const Notification& note) {
    // Goes up before the token is asked for, so the player sees it during that wait as well.
    sendNotification(QLNotifications::SHOW_SAVING_POPUP, PopupConsts::LOADING_DATA_MSG);
    // The challenge popup's calls end with its mediator, which may go while a new token is on its way.
    const Weak<Mediator> asker = facade()->retrieveMediator(ZDChallengePopupMediator::NAME);
    // With no popup mediator at the start, the call goes ahead whatever happens. Otherwise that
    // very mediator must still be registered: if the popup is closed and opened again while the
    // token is fetched, the name finds a new mediator, the pointers differ and the call is
    // dropped. The asked flag is needed because an expired asker would look the same as one that
    // was never there.
    const auto isWanted = [self = share(this), asker, asked = static_cast<bool>(asker)] {
        return !asked || (asker && self->facade()->retrieveMediator(ZDChallengePopupMediator::NAME) == asker.get());
    };
    const ZDUserVO& user = ZDUserVO::getInstance();
    // Both callbacks hold a copy of the notification and a share in this command, since the answer
    // may come after execute has returned and its reference has ended.
    ZDOAuthTokenMonitor::getInstance().retrieveOAuthToken(
        user.userName, user.password,
        [self = share(this), note, isWanted](const std::string& token) {
            if (isWanted()) self->call(note, token);
        },
        [self = share(this), note, isWanted](const TokenError& error) {
            // The notification goes along with the error, so the proxy can tell which call was
            // stopped by the missing token.
            if (isWanted()) obtainProxy<ZDFriendProxy>(*self->facade())->customOAuthTokenLoadError(error, note);
        });
}

// Runs once the token is there. The body is read only inside the branch that needs it, as the two
// list requests use none; a name that matches no branch makes no call.
void ZDFriendsController::call(const Notification& note, const std::string& token) {
    const auto friends = obtainProxy<ZDFriendProxy>(*facade());
    if (note.name == Notes::LOAD_FRIENDS_LIST)
        friends->getFriends(token);
    else if (note.name == Notes::LOAD_FRIEND_REQUESTS)
        friends->getFriendRequests(token);
    else if (note.name == Notes::SEARCH_FOR_FRIEND)
        friends->searchForFriend(token, note.body.as<std::string>());
    else if (note.name == Notes::ADD_FRIEND_REQUEST)
        friends->sendFriendRequest(token, note.body.as<int>());
    else if (note.name == Notes::ACCEPT_FRIEND_REQUEST)
        friends->acceptFriendRequest(token, note.body.as<int>());
    else if (note.name == Notes::DECLINE_FRIEND_REQUEST)
        friends->declineFriendRequest(token, note.body.as<int>());
}

void ZDChallengeController::execute(const Notification&) {
    // The notification's name and body play no part, and unlike the buddy calls this one fetches
    // no token here.
    obtainProxy<ZDChallengeProxy>(*facade())->requestChallenges();
}

void ZDAvatarController::execute(const Notification& note) {
    if (note.name != Notes::LOAD_AVATAR) return QLLogger::switchNotFound(note.name);
    // friendId says whose picture it is; the panels fill it from the record's id, and avatarPath
    // from its avatarUrl.
    const auto& request = note.body.as<AvatarRequest>();
    try {
        obtainProxy<ZDAvatarProxy>(*facade())->loadAvatar(request.friendId, request.avatarPath);
    } catch (const QLError& badPath) {
        // The sender is in the middle of building a list, whose other rows must still come.
        QLLogger::warning(badPath.message());
    }
}

void ZDLaunchExternalAppController::execute(const Notification&) {
    // On a computer this only logs a warning, and a device that matches none of the three tests is
    // passed over in silence.
    const FlashVarsVO& device = FlashVarsVO::getInstance();
    if (device.isIOS())
        openAddress(Settings::getInstance().mainAppIosStoreAddress);
    else if (device.isAndroid())
        openAddress(Settings::getInstance().mainAppAndroidStoreAddress);
    else if (device.playingOnComputer())
        QLLogger::warning("Launching external apps currently not supported on desktop");
}

} // namespace zd
