#pragma once

#include "common/tools/QLNotifications.h"
#include "platform/mvc/Facade.h"

namespace zd {

class QLLobby;

/// The base of every core's facade. It has the shared notifications' names, and their commands registered.
class QLFacade : public Facade, public QLNotifications {
public:
    using Facade::Facade;

    /// Starts the core: a product registers its junction mediator, and then the mediator of this root.
    virtual void startup(QLLobby& root);
    virtual std::string_view retrieveFacadeKey() const;
    virtual void loggerErrorCallback() {}

protected:
    void initializeController() override;
};

/// The base of a launcher's facade.
class QLLauncherFacade : public QLFacade {
public:
    using QLFacade::QLFacade;
};

/// The base of a game module's facade.
class QLModuleFacade : public QLFacade {
public:
    static constexpr std::string_view NOTIFICATION_KEY = "QLModuleFacade.";

    using QLFacade::QLFacade;
};

} // namespace zd
