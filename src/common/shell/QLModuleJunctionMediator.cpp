/*
 * Announces the module's link to the launcher, and handles both ends of its life: EXIT_MODULE from
 * inside starts the exit, and a pipe message from the launcher finishes it.
 */
#include "common/shell/QLModuleJunctionMediator.h"

#include "common/downloads/DownloadedAssetsVO.h"
#include "platform/mvc/Facade.h"

namespace zd {

using Names = QLNotifications;

void QLModuleJunctionMediator::onRegister() {
    sendNotification(Names::MODULE_PIPES_CONNECTED_TO_LAUNCHER);
}

Mediator::Interests QLModuleJunctionMediator::listNotificationInterests() const {
    return appended(QLJunctionMediator::listNotificationInterests(), {Names::EXIT_MODULE});
}

void QLModuleJunctionMediator::handleNotification(const Notification& note) {
    if (note.name != Names::EXIT_MODULE) return QLJunctionMediator::handleNotification(note);
    // The reset comes before exitModule(), so it is done by the time an override sends its exit
    // message.
    DownloadedAssetsVO::getInstance().resetVO();
    exitModule();
}

void QLModuleJunctionMediator::exitModule() {
    sendNotification(Names::CANCEL_ASSET_LOADING, true);
}

void QLModuleJunctionMediator::handlePipeMessage(const PipeMessage& message) {
    if (message.type != PipeAwareModuleConsts::S2M_CLEAR_CUR_MODULE_DATA)
        return QLJunctionMediator::handlePipeMessage(message);
    removePipes();
    clearCurModuleData();
}

void QLModuleJunctionMediator::clearCurModuleData() {
    sendNotification(Names::CLEAR_CUR_MEDIATOR_DATA);
    // This also takes out persistent mediators, which the notification above does not clear, and
    // this mediator itself.
    if (Facade* core = facade()) core->removeMediators();
}

} // namespace zd
