/*
 * Passes a launcher's start-up data into the core and reports the game's exit to the shell,
 * leaving other pipe messages to the base class.
 */
#include "zendrill/module/core/ZendrillModuleJunctionMediator.h"

#include "common/model/QLTracker.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZendrillModuleNotifications.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {

void ZendrillModuleJunctionMediator::handlePipeMessage(const PipeMessage& message) {
    if (message.type == PipeAwareModuleConsts::S2M_ZENDRILL_MODULE_SEND_STARTUP_DATA)
        sendNotification(ZendrillModuleNotifications::STARTUP_DATA_RECEIVED, message.body);
    else
        QLModuleJunctionMediator::handlePipeMessage(message);
}

void ZendrillModuleJunctionMediator::exitModule() {
    QLModuleJunctionMediator::exitModule();
    const ZendrillVO& record = ZendrillVO::getInstance();
    if (!record.practiceMode && !record.madeItToEndView && record.isRegularBuild())
        QLTracker::trackEvent(ZDAuthenticatedEvent(ZDAuthenticatedEvent::GAME_ABORT));
    // This goes last: PageLoader answers it by resetting the game record and dropping the module,
    // and the check above still needs that record.
    sendMessageToShell(PipeAwareModuleConsts::M2S_EXIT_ZENDRILL_MODULE);
}

} // namespace zd
