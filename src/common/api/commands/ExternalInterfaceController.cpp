/*
 * Chooses the hook by the note's name and reads the body as that hook's type, so a sender must
 * pair the name with the matching struct.
 */
#include "common/api/commands/ExternalInterfaceController.h"

#include "common/tools/QLLogger.h"
#include "common/tools/QLNotifications.h"

namespace zd {

void ExternalInterfaceController::execute(const Notification& note) {
    if (note.name == QLNotifications::MAKE_EXTERNAL_INTERFACE_CALL)
        makeExternalInterfaceCall(note.body.as<ExternalInterfaceCall>());
    else if (note.name == QLNotifications::MAKE_FLASH_BRIDGE_EXTERNAL_INTERFACE_CALL)
        makeBridgeCall(note.body.as<BridgeCall>());
    else
        QLLogger::switchNotFound(note.name);
}

} // namespace zd
