/*
 * Joins a launcher's junction to an added module with one pipe each way, and takes the link down
 * when the module's data is cleared. MODULE_ADDED and CLEAR_CUR_MODULE_DATA drive this; other
 * notifications go on to the base class.
 */
#include "common/shell/QLLauncherJunctionMediator.h"

#include "common/shell/IPipeAwareModule.h"

namespace zd {

using Names = QLNotifications;
using Types = PipeAwareModuleConsts;

Mediator::Interests QLLauncherJunctionMediator::listNotificationInterests() const {
    return appended(QLJunctionMediator::listNotificationInterests(),
                    {Names::MODULE_ADDED, Names::CLEAR_CUR_MODULE_DATA});
}

void QLLauncherJunctionMediator::handleNotification(const Notification& note) {
    if (note.name == Names::MODULE_ADDED)
        connectModule(note.body.as<IPipeAwareModule>());
    else if (note.name == Names::CLEAR_CUR_MODULE_DATA)
        clearCurModuleData();
    else
        QLJunctionMediator::handleNotification(note);
}

void QLLauncherJunctionMediator::connectModule(IPipeAwareModule& module) {
    const auto split = make<TeeSplit>();
    junction().registerPipe(Types::SHELL_TO_MODULE_PIPE, Junction::Direction::Output, split);
    const auto merge = make<TeeMerge>();
    listenTo(Types::MODULE_TO_SHELL_PIPE, merge);

    const auto fromModule = make<Pipe>();
    module.acceptOutputPipe(Types::MODULE_TO_SHELL_PIPE, fromModule);
    merge->connectInput(*fromModule);

    // The same pipe has opposite roles at its two ends: SHELL_TO_MODULE_PIPE is the junction's
    // output and the module's input.
    const auto toModule = make<Pipe>();
    module.acceptInputPipe(Types::SHELL_TO_MODULE_PIPE, toModule);
    split->connect(toModule);
}

void QLLauncherJunctionMediator::clearCurModuleData() {
    // Goes out first, since disconnectModule removes the pipes that carry it.
    sendMessageToModule(Types::S2M_CLEAR_CUR_MODULE_DATA);
    disconnectModule();
}

} // namespace zd
