#pragma once

#include "common/shell/QLJunctionMediator.h"

namespace zd {

class IPipeAwareModule;

/// The launcher's end of the link. It builds the pipes when a module is added, and takes them down before it goes.
class QLLauncherJunctionMediator : public QLJunctionMediator {
public:
    explicit QLLauncherJunctionMediator(std::string_view name) : QLJunctionMediator(name, LAUNCHER_END) {}

    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

    void connectModule(IPipeAwareModule& module);
    void disconnectModule() { removePipes(); }

protected:
    void sendMessageToModule(std::string_view type, Body body = {}, Body header = {},
                             int priority = PipeMessage::PRIORITY_MEDIUM) {
        sendMessage({std::string(type), std::move(header), std::move(body), priority});
    }

private:
    void clearCurModuleData();
};

} // namespace zd
