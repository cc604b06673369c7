#pragma once

#include "common/shell/QLModuleMediator.h"

namespace zd {

class ZendrillModule;

/// The game root's link to its core. It has the root change screens, gives each screen its mediator, and leaves the
/// module once the player has seen that a game could not be loaded, activated or saved.
class ZendrillModuleMediator : public QLModuleMediator {
public:
    static constexpr std::string_view NAME = "ZendrillModuleMediator";

    explicit ZendrillModuleMediator(ZendrillModule& root);

    void onRegister() override;
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;
    void clearMediatorData() override;

protected:
    void onRegisterCurViewMediator() override;
    void handlePopupOkClick(std::string_view message) override;

private:
    ZendrillModule& _root;
};

} // namespace zd
