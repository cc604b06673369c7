#pragma once

#include "common/shell/QLLobby.h"
#include "common/tools/JsonFwd.h"
#include "platform/time/Timer.h"

namespace zd {

class ExternalAppURIObject;
class InvokeEvent;
class KeyboardEvent;
class KeyboardView;
class OrientationEvent;
class QLModule;
class ReactivationPopupView;

/// The display root of a launcher. It follows the app's life cycle and the connectivity probe, shows the popups that
/// belong to those, and hosts one game module at a time.
class QLLauncher : public QLLobby {
public:
    static constexpr std::string_view LAUNCHER_EVENT_ID = "QLLauncher";
    static constexpr std::string_view URL_MONITOR_INITIAL_SETUP_COMPLETE = "QLLauncherurlMonitorIsReady";
    static constexpr std::string_view URL_MONITOR_TIMEOUT = "QLLauncherurlMonitorTimeout";
    static constexpr std::string_view URL_MONITOR_CHANGED_TO_ONLINE = "QLLauncherurlMonitorChangedToOnline";
    static constexpr std::string_view URL_MONITOR_CHANGED_TO_OFFLINE = "QLLauncherurlMonitorChangedToOffline";
    static constexpr std::string_view DEACTIVATE_APP = "QLLauncherdeactivateApp";
    static constexpr std::string_view REACTIVATE_APP = "QLLauncherreactivateApp";
    static constexpr std::string_view CLEAR_CUR_MODULE_DATA = "QLLauncherclearCurModuleData";
    static constexpr std::string_view MODULE_LOADED = "QLLaunchermoduleLoaded";
    static constexpr std::string_view REGISTER_KEYBOARD_MEDIATOR = "QLLauncherregisterKeyboardMediator";
    static constexpr std::string_view SHOW_EXIT_APP_QUERY = "QLLaunchershowExitAppQuery";

    using QLLobby::QLLobby;

    void setupLobby() override;
    /// Starts the probe behind a waiting popup, once in a process and only where the Internet may be used.
    void setupURLMonitor();
    virtual void loadFirstView();

    /// Null when there is none.
    QLModule* curModule() const { return _curModule.get(); }
    /// Null in a launcher that makes no on-screen keyboard.
    KeyboardView* keyboardView() const { return _keyboardView.get(); }

    void showSigningInPopup(std::string_view message);
    void showReactivationPopup();

    /// Notes which notification popup a query is about to displace, and brings that one back. A query displaced by
    /// another is not brought back, nor what it had displaced; the same query asked again keeps what that displaced.
    void rememberDisplacedPopup(std::string_view query);
    void restoreDisplacedPopup();

    /// What the device's Back key does.
    virtual void handleNavigateBack() { sendLobbyEvent(SHOW_EXIT_APP_QUERY); }
    static void exitApp();
    /// Opens its store page instead if this app is still in the foreground a few seconds later.
    void launchExternalApp(const ExternalAppURIObject& app);

protected:
    /// Fills the launch record, then builds the request agent.
    void populateFlashVarsVO() override;
    /// The first of those two steps.
    void populateDeviceAndAppParameters();
    static void buildRequestAgent();
    virtual void setupTrackingCodes();

    virtual void handleDeactivate();
    /// Runs on OK of the pause popup.
    virtual void reactivate();

    /// Ignores an address that lacks "//?" followed by a JSON object. It may hold a password, so is never logged.
    void parseInvokeEventObject(std::string_view address);
    virtual void handleOnInvoke(const Json& parameters);

    void createHolders() override;
    void clearHolders() override;
    void createKeyboardHolder() { _keyboardHolder = addChild(make<Sprite>()); }
    void createKeyboardView();

    /// Removes the module too, if there is one.
    void createCurView(std::shared_ptr<QLView> view) override;
    /// Runs once a view has taken the place of a module, whether or not the module asked to leave.
    virtual void onModuleReplacedByView() {}
    /// The current view stays beneath the module until the module asks for it to go.
    void createModule(std::shared_ptr<QLModule> module);
    void clearCurModuleData();
    void clearCurModule();

    std::shared_ptr<Sprite> _keyboardHolder;

private:
    struct DisplacedPopup {
        std::string type;
        std::string message;
        size_t depth;
    };

    void createStageFill();
    void listenToApplication();
    void onOrientationChanging(OrientationEvent& event);
    void onActivate();
    void onKeyDown(KeyboardEvent& event);
    void onInvoke(InvokeEvent& event);

    std::shared_ptr<QLModule> _curModule;
    std::shared_ptr<KeyboardView> _keyboardView;
    std::shared_ptr<ReactivationPopupView> _reactivationPopupView;
    std::optional<DisplacedPopup> _displacedPopup;
    /// False from going to the background until the player resumes.
    bool _isActivated = false;
    Timer _launchExternalAppTimer;
    bool _launchExternalAppDeactivatedCalled = false;
};

} // namespace zd
