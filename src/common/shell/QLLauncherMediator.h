#pragma once

#include "common/shell/IQLMediator.h"
#include "common/shell/QLLauncher.h"
#include "common/shell/QLLobbyMediator.h"

namespace zd {

/// The root mediator of a launcher. It tells the core about connectivity and the app's life cycle, has the root show
/// the popups that only a launcher has, and quits the app when the player says so. While leaving would lose work, it
/// asks before any way out, and Back asks that question in place of its own.
class QLLauncherMediator : public QLLobbyMediator, public IQLMediator {
public:
    QLLauncherMediator(std::string_view name, QLLauncher& launcher)
        : QLLobbyMediator(name, launcher), _launcher(launcher) {}

    /// Ends by starting the connectivity probe.
    void onRegister() override;
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

    void clearMediatorData() override {}

protected:
    virtual void onUrlMonitorInitialSetupComplete();
    virtual void onUrlMonitorTimeout();
    virtual void onUrlMonitorChangedToOnline();
    virtual void onUrlMonitorChangedToOffline();
    void onClearCurMediatorData() override;
    /// An override sends MODULE_ADDED with the root's module, which connects the pipes, and then the start-up data.
    virtual void onModuleAdded();

    void handlePopupOkClick(std::string_view message) override;
    void handlePopupYesClick(std::string_view message) override;
    void handlePopupNoClick(std::string_view message) override;
    void handlePopupCancelClick(std::string_view message) override;

private:
    void onShowExitAppQuery();
    void onLeavingQueried(Event& event);
    void reportMissingOverride() const;

    QLLauncher& _launcher;
};

} // namespace zd
