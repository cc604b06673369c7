/*
 * Passes what a launcher or page asks of the module on to its core and holders. Pipes travel as
 * notifications for the junction mediator, with the pipe as body and its name beside it.
 */
#include "common/shell/QLModule.h"

#include "common/shell/QLFacade.h"
#include "common/tools/QLLogger.h"
#include "platform/mvc/Junction.h"

namespace zd {

void QLModule::initFromBrowserPreloader(const PageParameters&) {
    QLLogger::warning("initFromBrowserPreloader() has not been overridden!");
}

void QLModule::startupDataProcessComplete() {
    // The request goes out before the module's own holders exist.
    if (!_optOutOfClearParentViews) clearViewsFromParentLauncher();
    createHolders();
}

void QLModule::acceptInputPipe(std::string_view name, std::shared_ptr<Pipe> pipe) {
    // Without a core the pipe is dropped.
    if (QLFacade* core = facade()) core->sendNotification(JunctionMediator::ACCEPT_INPUT_PIPE, std::move(pipe), name);
}

void QLModule::acceptOutputPipe(std::string_view name, std::shared_ptr<Pipe> pipe) {
    if (QLFacade* core = facade()) core->sendNotification(JunctionMediator::ACCEPT_OUTPUT_PIPE, std::move(pipe), name);
}

void QLModule::clearLobby() {
    QLLobby::clearLobby();
    clearModule();
}

void QLModule::clearModule() {
    QLLogger::warning("clearModule() has not been overridden!");
}

} // namespace zd
