#pragma once

#include "common/shell/IQLMediator.h"
#include "common/shell/QLLobbyMediator.h"
#include "common/shell/QLModule.h"

namespace zd {

/// The root mediator of a game module. It leaves the module once the player has seen a failure that it cannot survive.
class QLModuleMediator : public QLLobbyMediator, public IQLMediator {
public:
    QLModuleMediator(std::string_view name, QLModule& module) : QLLobbyMediator(name, module) {}

    void onRegister() override;
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

    /// Only stops listening for the two events that a module adds.
    void clearMediatorData() override;

protected:
    virtual void handleModuleConnectedToLauncher() {}
    void handlePopupOkClick(std::string_view message) override;
    void handlePopupCancelClick(std::string_view message) override;
    virtual void handleJSONWedTokenLoadError();
    void onClearCurMediatorData() override;
    virtual void onCancelAssetLoading();
};

} // namespace zd
