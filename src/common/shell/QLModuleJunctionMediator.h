#pragma once

#include "common/shell/QLJunctionMediator.h"

namespace zd {

/// The module's end of the link. It also starts the module's exit, and winds the core down when the launcher removes
/// the module.
class QLModuleJunctionMediator : public QLJunctionMediator {
public:
    explicit QLModuleJunctionMediator(std::string_view name) : QLJunctionMediator(name, MODULE_END) {}

    void onRegister() override;
    void onRemove() override { removePipes(); }
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;
    void handlePipeMessage(const PipeMessage& message) override;

protected:
    /// An override calls this first, and then sends its exit message.
    virtual void exitModule();
    /// Clears the views, and removes every mediator so that the display can go. The core and its proxies stay until
    /// the next module replaces them, so calls under way still finish.
    void clearCurModuleData();

    void sendMessageToShell(std::string_view type, Body body = {}, Body header = {},
                            int priority = PipeMessage::PRIORITY_MEDIUM) {
        sendMessage({std::string(type), std::move(header), std::move(body), priority});
    }

    /// For a call into a hosting web page.
    virtual void makeExternalInterfaceCall(std::string_view /*functionName*/, const Body& /*extraParams*/ = {}) {}
};

} // namespace zd
