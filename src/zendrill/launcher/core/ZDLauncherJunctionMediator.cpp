/*
 * Translates between the launcher's notifications and the pipe messages of a game. A request for
 * start-up data goes out as a message to the module, and the module's exit comes back as a request
 * for a menu and then for a reset of the shared data. Whatever it does not recognise goes to the
 * base class.
 */
#include "zendrill/launcher/core/ZDLauncherJunctionMediator.h"

#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {

using Notes = ZDLauncherNotifications;

Mediator::Interests ZDLauncherJunctionMediator::listNotificationInterests() const {
    return appended(QLLauncherJunctionMediator::listNotificationInterests(),
                    {Notes::ZENDRILL_MODULE_SEND_STARTUP_DATA});
}

void ZDLauncherJunctionMediator::handleNotification(const Notification& note) {
    if (note.name == Notes::ZENDRILL_MODULE_SEND_STARTUP_DATA)
        sendZendrillModuleStartupData();
    else
        QLLauncherJunctionMediator::handleNotification(note);
}

void ZDLauncherJunctionMediator::sendZendrillModuleStartupData() {
    // The message holds a pointer to the shared ZendrillVO, not a copy of its data.
    sendMessageToModule(PipeAwareModuleConsts::S2M_ZENDRILL_MODULE_SEND_STARTUP_DATA,
                        std::vector<ZendrillVO*>{&ZendrillVO::getInstance()});
}

void ZDLauncherJunctionMediator::handlePipeMessage(const PipeMessage& message) {
    if (message.type != PipeAwareModuleConsts::M2S_EXIT_ZENDRILL_MODULE)
        return QLLauncherJunctionMediator::handlePipeMessage(message);
    // The menu is chosen first, because the choice reads the same ZendrillVO that the next
    // notification has reset.
    loadAppropriateMenu();
    sendNotification(Notes::CLEAR_ZENDRILL_VO);
}

void ZDLauncherJunctionMediator::loadAppropriateMenu() {
    // Reads the flag and lowers it in one step, so one practice game leads to the login menu once
    // and does not affect the exit of a later game.
    const bool wasPractice = std::exchange(ZendrillVO::getInstance().practiceMode, false);
    sendNotification(wasPractice ? Notes::LOAD_LOGIN_MENU : Notes::LOAD_MAIN_MENU);
}

} // namespace zd
