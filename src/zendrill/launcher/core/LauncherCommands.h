#pragma once

#include "common/api/QLController.h"

namespace zd {

/// Gives the core its junction, and then a mediator for the root that is the notification's body.
class ZDLauncherStartupCommand : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Checks the app's version, and signs in with what was typed or with the login of the launch address.
class ZDLoginController : public QLController {
public:
    void execute(const Notification& note) override;

private:
    void checkForAutoLogin();
};

/// Fetches the signed-in player's details, and starts and stops the status poll.
class ZDUserInfoController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Signs the player out.
class ZDLogoutController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Fetches an access token behind a waiting popup, and then makes the buddy call that the notification names. The body
/// of a search is the name, as a text; that of an add, an accept or a decline is the other player's id, as an int.
class ZDFriendsController : public QLController {
public:
    void execute(const Notification& note) override;

private:
    void call(const Notification& note, const std::string& token);
};

/// Fetches the player's challenges.
class ZDChallengeController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Fetches one player's picture.
class ZDAvatarController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Opens the store page of the maker's main app, on a device that has a store.
class ZDLaunchExternalAppController : public QLController {
public:
    void execute(const Notification& note) override;
};

} // namespace zd
