#pragma once

#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

namespace zd {

/// What the host knows about the device and the installed app.
struct DeviceFacts {
    /// The operating system with its release, and on phones and tablets the model: "iPhone OS 17.1 iPad13,1".
    std::string os = "Linux";
    /// The runtime's platform tag and version, such as "LNX 1,0,0,0"; "AND …" on Android and "IOS …" on iOS.
    std::string runtimeVersion = "LNX 1,0,0,0";
    std::string manufacturer = "Linux";
    std::string brand;
    std::string model;
    std::string androidRelease;
    int screenWidth = 1024;
    int screenHeight = 768;
    bool networkConnected = true;
    bool connectedByWifi = true;
    std::string appVersion = "1.0.0";
    std::string appVersionLabel;
    /// Where the app may keep files that it can fetch again.
    std::string cacheFolder;
};

/// The app was started, or called on again, with these arguments.
class InvokeEvent : public Event {
public:
    static constexpr std::string_view INVOKE = "invoke";
    static constexpr std::string_view BROWSER_INVOKE = "browserInvoke";

    InvokeEvent(std::string_view type, std::vector<std::string> arguments)
        : Event(type), arguments(std::move(arguments)) {}

    std::vector<std::string> arguments;
};

/// The running app as its host sees it. Besides its own events it raises InvokeEvent, and a KeyboardEvent for Back.
class Application : public EventDispatcher, public Singleton<Application> {
public:
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view EXITING = "exiting";
    /// A way out would lose the player's work. A listener that prevents it asks the player, and answers with
    /// `confirmLeaving` or `stay`; with none, the way out is taken at once.
    static constexpr std::string_view LEAVING_QUERIED = "leavingQueried";

    /// The host fills these in before the app starts.
    DeviceFacts device;

    /// Hands an address, as data, to the system's browser or to the app that has its scheme.
    void openAddress(const std::string& address) const;

    /// Raises EXITING, once, and has the host stop.
    void exit();

    /// Whether leaving at once would lose the player's work: a LeavingHold lives.
    bool leavingLosesWork() const { return _leavingHolds > 0; }
    /// Takes a way out of the app or of the player's session, such as a sign-out: at once, unless that would lose the
    /// player's work, when it asks first.
    void leave(std::function<void()> wayOut);
    /// Asks as `leave` does, but only while leaving would lose work, and says whether it asked.
    bool askBeforeLeaving(std::function<void()> wayOut);
    /// The player has said Yes to the question: takes the way out that it was about, and says whether there was one.
    bool confirmLeaving();
    /// The question has been answered No, or another has taken its place: the way out is not taken.
    void stay() { _wayOut = nullptr; }

    // What follows is for the host. Each event runs in a turn of its own.

    bool hasExited() const { return _exited; }
    void setAddressOpener(std::function<void(const std::string&)> opener) { _opener = std::move(opener); }
    void activate() { raise(Event(ACTIVATE)); }
    void deactivate() { raise(Event(DEACTIVATE)); }
    void invoke(std::vector<std::string> arguments) { raise(InvokeEvent(InvokeEvent::INVOKE, std::move(arguments))); }
    /// Leaves the app unless a listener prevents it.
    void pressBack();
    /// What the window's close button does: exits, asking first while that would lose work.
    void requestClose();
    /// Hears every change of whether leaving loses work.
    void setLeavingWatcher(std::function<void(bool)> watcher) { _leavingWatcher = std::move(watcher); }

private:
    friend Singleton;
    friend class LeavingHold;
    Application() = default;

    bool raise(Event&& event);
    void countLeavingHold(int change);

    std::function<void(const std::string&)> _opener;
    std::function<void(bool)> _leavingWatcher;
    std::function<void()> _wayOut;
    bool _exited = false;
    int _leavingHolds = 0;
};

/// While one lives, leaving the app at once would lose the player's work, and a web page has the browser ask before it
/// goes. Holds may overlap, and leaving is free again once the last has gone.
class LeavingHold {
public:
    LeavingHold();
    ~LeavingHold();
    LeavingHold(const LeavingHold&) = delete;
    LeavingHold& operator=(const LeavingHold&) = delete;

private:
    Weak<Application> _app;
};

} // namespace zd
