/*
 * Ties notification names to the commands that handle them, in the core it is given. A
 * notification sent in that core then reaches its command by name alone, so a name missing here
 * has no shared handler. Several names may lead to one command, which tells them apart by the
 * note's name.
 */
#include "common/api/SharedCommands.h"

#include "common/api/commands/ProxyControllers.h"
#include "common/api/commands/ServiceControllers.h"
#include "common/tools/QLNotifications.h"

namespace zd {

void registerSharedCommands(Facade& core) {
    using Names = QLNotifications;
    core.registerCommand<ErrorReportSenderController>(Names::SEND_ERROR_REPORT);
    core.registerCommand<RetryRequestController>(Names::RETRY_REQUEST);
    core.registerCommand<ClearAllProxiesController>(Names::CLEAR_ALL_PROXIES);
    // The command compares the note's text with the popups of kept calls, so OK on an unrelated
    // popup gives up nothing.
    core.registerCommand<GiveUpCallController>(Names::POPUP_OK_CLICK);
    core.registerCommand<DeactivateReactivateController>(Names::DEACTIVATE_APP);
    core.registerCommand<DeactivateReactivateController>(Names::REACTIVATE_APP);
    core.registerCommand<AccomplishmentController>(Names::SEND_ACCOMPLISHMENT_DATA);
    core.registerCommand<ExternalInterfaceController>(Names::MAKE_EXTERNAL_INTERFACE_CALL);
    core.registerCommand<ExternalInterfaceController>(Names::MAKE_FLASH_BRIDGE_EXTERNAL_INTERFACE_CALL);
    // A further name for this command also needs a branch in its execute(), which otherwise logs
    // it as not found.
    core.registerCommand<CreditsAndPointsController>(Names::INCREMENT_CREDITS_DISPLAY);
    core.registerCommand<CreditsAndPointsController>(Names::DECREMENT_CREDITS_DISPLAY);
    core.registerCommand<CreditsAndPointsController>(Names::INCREMENT_POINTS_DISPLAY);
    core.registerCommand<CreditsAndPointsController>(Names::SPEND_CREDITS);
    core.registerCommand<UserDataController>(Names::REQUEST_USER_DATA);
    core.registerCommand<UserDataController>(Names::SAVE_USER_DATA);
    core.registerCommand<ExerciseAnalyticsController>(Names::SEND_EXERCISE_ANALYTICS_EVENT);
    core.registerCommand<IntercomAnalyticsController>(Names::SEND_INTERCOM_ANALYTICS_EVENT);
}

} // namespace zd
