/*
 * Binds the core's notifications to commands. STARTUP carries the display root to its own command,
 * while the five game steps share one controller, which tells them apart by name; a new step must
 * be added in both places.
 */
#include "zendrill/module/core/ZendrillModuleFacade.h"

#include "common/shell/QLLobby.h"
#include "zendrill/module/core/ZDModuleController.h"
#include "zendrill/module/core/ZendrillModuleStartupCommand.h"

namespace zd {

void ZendrillModuleFacade::startup(QLLobby& root) {
    sendNotification(STARTUP, &root);
}

void ZendrillModuleFacade::initializeController() {
    QLModuleFacade::initializeController();
    registerCommand<ZendrillModuleStartupCommand>(STARTUP);
    for (const std::string_view name :
         {LOAD_GAME_ID_AND_LETTERS, ACTIVATE_AND_START_GAME, SAVE_SCORE, SCORE_SAVED, CHECK_AND_REPORT_PRACTICE_GAMES})
        registerCommand<ZDModuleController>(name);
}

} // namespace zd
