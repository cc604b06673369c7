#pragma once

#include "common/model/Trailed.h"
#include "common/tools/PipeAwareModuleConsts.h"
#include "common/tools/QLNotifications.h"
#include "platform/mvc/Junction.h"

namespace zd {

/// One end of the link between a launcher and its module. It turns those notifications of its core that concern the
/// other side into pipe messages, and the other side's messages into notifications. Both go into the notification
/// trail, and a message of an unknown type is ignored.
class QLJunctionMediator : public Trailed<JunctionMediator> {
public:
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;
    void handlePipeMessage(const PipeMessage& message) override;

protected:
    /// What one end sends and receives.
    struct End;
    static const End LAUNCHER_END;
    static const End MODULE_END;

    QLJunctionMediator(std::string_view name, const End& end) : Trailed(name), _end(end) {}

    /// With no pipe connected the message goes nowhere.
    void sendMessage(const PipeMessage& message);
    void removePipes();

private:
    const End& _end;
};

} // namespace zd
