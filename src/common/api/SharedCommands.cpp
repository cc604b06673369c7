#include "common/api/SharedCommands.h"

#include "common/api/commands/ExternalInterfaceController.h"
#include "common/tools/QLNotifications.h"

namespace zd {

void registerSharedCommands(Facade& core) {
    using Names = QLNotifications;
    core.registerCommand<ExternalInterfaceController>(Names::MAKE_EXTERNAL_INTERFACE_CALL);
    core.registerCommand<ExternalInterfaceController>(Names::MAKE_FLASH_BRIDGE_EXTERNAL_INTERFACE_CALL);
}

} // namespace zd
