#pragma once

#include "common/shell/PopupClickMediator.h"
#include "common/shell/QLLobby.h"
#include "platform/mvc/Facade.h"

namespace zd {

class CustomEvent;
class LogValues;
class QLError;

/// A display root's only link to its core. It turns lobby events into notifications, has the root show and hide
/// notification popups, and sends the logger's errors on as reports. It keeps the root alive, so a subclass may hold a
/// plain reference to it. What it sends stays out of the notification trail.
class QLLobbyMediator : public PopupClickMediator {
public:
    QLLobbyMediator(std::string_view name, QLLobby& lobby) : PopupClickMediator(name), _lobby(share(&lobby)) {}

    /// Sets the root up, which raises lobby events at once: a subclass adds its listeners before it calls this.
    void onRegister() override;
    void onRemove() override { _lobby->removeEventListeners(this); }
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

    void sendErrorReport(const QLError& error, const LogValues& extraParams);

protected:
    QLLobby& lobby() const { return *_lobby; }

    /// A module's lobby events bubble up through its launcher's root, and are not for the launcher's mediator.
    bool wasEventForThisLobby(const CustomEvent& event) const;
    /// Calls the handler for this root's own lobby events of that type. A type has one handler.
    void listenToLobby(std::string_view type, std::function<void()> handler);
    /// Answers such an event with a notification that has no body.
    void relayLobbyEvent(std::string_view type, std::string_view notification);

    /// Registers a mediator in place of any of the same name.
    void replaceMediator(std::shared_ptr<Mediator> mediator);

    virtual void onClearCurMediatorData();
    /// Picks a mediator for the root's current view.
    virtual void onRegisterCurViewMediator();
    /// Logout on the no-connection popup, which stays until the override signs out. CLEAR_ALL_PROXIES reaches a
    /// module's core only while the module is there, so an override sends it before it shows a view.
    virtual void onPopupLogoutClick();

    void handlePopupOkClick(std::string_view message) override;
    /// Runs on OK of the popup that says that the user is no longer logged in.
    virtual void resetDataAndReturnToLoginMenu();

    /// Whether this is the text of the popup about the file that was last missing or blocked.
    static bool isFailedFileMessage(std::string_view message);

private:
    void showCurAwardPopup();
    void showNextAward();

    std::shared_ptr<QLLobby> _lobby;
};

} // namespace zd
