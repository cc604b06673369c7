#pragma once

#include "common/shell/QLLauncherJunctionMediator.h"

namespace zd {

/// The launcher's end of the pipes to a game. It sends the start-up message, and answers the exit with a menu.
class ZDLauncherJunctionMediator : public QLLauncherJunctionMediator {
public:
    static constexpr std::string_view NAME = "ZendrillLauncherJunctionMediator";

    ZDLauncherJunctionMediator() : QLLauncherJunctionMediator(NAME) {}

    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;
    void handlePipeMessage(const PipeMessage& message) override;

private:
    void sendZendrillModuleStartupData();
    void loadAppropriateMenu();
};

} // namespace zd
