/*
 * Gives the launcher its facade, found by key through getInstance. The root enters through
 * startup, and from there the commands mapped in initializeController take over.
 */
#pragma once

#include "common/shell/QLFacade.h"
#include "zendrill/model/ZDLauncherNotifications.h"

namespace zd {

/// The launcher's core, which lasts as long as the process.
class ZDLauncherFacade : public QLLauncherFacade, public ZDLauncherNotifications {
public:
    using QLLauncherFacade::QLLauncherFacade;
    using ZDLauncherNotifications::NOTIFICATION_KEY;

    // Without an argument this uses FACADE_KEY, the same key that retrieveFacadeKey reports.
    static ZDLauncherFacade& getInstance(std::string_view key = FACADE_KEY) { return obtain<ZDLauncherFacade>(key); }

    void startup(QLLobby& root) override;
    std::string_view retrieveFacadeKey() const override { return FACADE_KEY; }

protected:
    void initializeController() override;
};

} // namespace zd
