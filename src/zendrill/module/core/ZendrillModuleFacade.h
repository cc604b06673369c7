#pragma once

#include "common/shell/QLFacade.h"
#include "zendrill/model/ZendrillModuleNotifications.h"

namespace zd {

/// The core of one game. It stays after the game's exit, until the next game's root replaces it.
class ZendrillModuleFacade : public QLModuleFacade, public ZendrillModuleNotifications {
public:
    using QLModuleFacade::QLModuleFacade;
    using ZendrillModuleNotifications::NOTIFICATION_KEY;

    static ZendrillModuleFacade& getInstance(std::string_view key = FACADE_KEY) {
        return obtain<ZendrillModuleFacade>(key);
    }

    void startup(QLLobby& root) override;
    std::string_view retrieveFacadeKey() const override { return FACADE_KEY; }

protected:
    void initializeController() override;
};

} // namespace zd
