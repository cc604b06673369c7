#pragma once

#include "common/shell/QLLauncherMediator.h"
#include "zendrill/launcher/core/ZDLauncher.h"

namespace zd {

/// The launcher's switchboard. It has the root show the screens and popups that notifications ask for, gives each
/// screen its mediator, starts a game's module, and answers the popups that no screen owns.
class ZDLauncherMediator : public QLLauncherMediator {
public:
    static constexpr std::string_view NAME = "ZendrillLauncherMediator";

    explicit ZDLauncherMediator(ZDLauncher& root) : QLLauncherMediator(NAME, root), _root(root) {}

    void onRegister() override;
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

protected:
    void onRegisterCurViewMediator() override;
    void onUrlMonitorInitialSetupComplete() override;
    /// The app stays open, offline, for practice games.
    void onUrlMonitorTimeout() override {}
    void onModuleAdded() override;
    /// Signs out on this device alone, since the server is out of reach; first asks, while that would lose work.
    void onPopupLogoutClick() override;

    void handlePopupYesClick(std::string_view message) override;
    void handlePopupNoClick(std::string_view message) override;
    void handlePopupOkClick(std::string_view message) override;
    /// Also after a failure: the player goes back to sign in, signed out on this device.
    void resetDataAndReturnToLoginMenu() override;

private:
    void onLoginPopupLoginClick();
    void refuseLogin(std::string_view alert);
    void onRegisterChallengePopupMediator();
    void onSignedOut();
    void displayStatusUpdateTip(const UserStatusUpdate& update);
    void showSignOutPopupQuery();
    /// This build asks nothing after a practice game.
    void showPracticeGamePopupQuery() {}
    static void resetZendrillVO();

    ZDLauncher& _root;
};

} // namespace zd
