/*
 * Registers the junction's mediator and then the root's. The notification's body must hold the
 * ZendrillModule, which the second keeps by reference and must not outlive.
 */
#include "zendrill/module/core/ZendrillModuleStartupCommand.h"

#include "zendrill/module/core/ZendrillModule.h"
#include "zendrill/module/core/ZendrillModuleJunctionMediator.h"
#include "zendrill/module/core/ZendrillModuleMediator.h"

namespace zd {

void ZendrillModuleStartupCommand::execute(const Notification& note) {
    facade()->registerMediator(make<ZendrillModuleJunctionMediator>());
    facade()->registerMediator(make<ZendrillModuleMediator>(note.body.as<ZendrillModule>()));
}

} // namespace zd
