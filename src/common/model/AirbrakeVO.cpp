/*
 * Derives the version and environment of error notices from FlashVarsVO, Settings and the current
 * projectId. The project decides which server is looked at, and that server's current base decides
 * the level. Nothing is cached, so a change of projectId or of server shows in the next call.
 */
#include "common/model/AirbrakeVO.h"

#include "common/model/FlashVarsVO.h"
#include "common/tools/QLLogger.h"

namespace zd {

std::string AirbrakeVO::version() const {
    return FlashVarsVO::getInstance().appVersionNum();
}

std::string AirbrakeVO::environment() const {
    const FlashVarsVO& flashVars = FlashVarsVO::getInstance();
    const std::string platform = flashVars.isAndroid() ? "Android" : flashVars.isIOS() ? "IOS" : "Desktop";

    // Without a server, as before setProductServer for the product's projects, both tests fail and
    // the level is "development".
    if (const auto* server = serverOfProject(); server && server->current() == server->production())
        return "production - " + platform;
    if (const auto* server = serverOfProject(); server && server->current() == server->staging())
        return "staging - " + platform;
    return "development - " + platform;
}

const ServerBase* AirbrakeVO::serverOfProject() const {
    const Settings& settings = Settings::getInstance();
    // The pointer returned is borrowed from Settings or from whoever called setProductServer.
    if (projectId == settings.tabletErrorProject.id || projectId == settings.webPageErrorProject.id)
        return _productServer;
    if (projectId == settings.mainAppErrorProject.id || projectId == settings.mainAppSecondErrorProjectId)
        return &settings.platformServer;
    QLLogger::warning("Switch not found: projectId " + projectId);
    return nullptr;
}

} // namespace zd
