/*
 * Gives each core the shared commands and the asset downloader's registrations, and reports an
 * error where a subclass has not supplied its own start or key.
 */
#include "common/shell/QLFacade.h"

#include "common/api/SharedCommands.h"
#include "common/downloads/AssetDownloaderController.h"
#include "common/tools/QLLogger.h"

namespace zd {

// An override has to call this one too, or its core lacks those registrations.
void QLFacade::initializeController() {
    registerSharedCommands(*this);
    AssetDownloaderController::registerIn(*this);
}

void QLFacade::startup(QLLobby&) {
    QLLogger::error(QLError("You need to override startup()"));
}

// The base logs and then returns an empty key.
std::string_view QLFacade::retrieveFacadeKey() const {
    QLLogger::error(QLError("retrieveFacadeKey() - needs to be overriden!"));
    return {};
}

} // namespace zd
