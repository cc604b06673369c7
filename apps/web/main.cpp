/*
 * Starts the game in a web page: `main` gathers the start parameters, and `start` chooses the
 * server, creates the host and puts the page loader on the stage. An exception is written to the
 * console and gives a failing status.
 */
#include "common/model/Address.h"
#include "common/tools/BooleanTool.h"
#include "common/tools/BuildSettings.h"
#include "platform/core/Console.h"
#include "platform/host/web/WebHost.h"
#include "zendrill/model/ZDConfig.h"
#include "zendrill/module/core/PageLoader.h"

#include <cstdlib>

namespace zd {
namespace {

void start(std::string_view origin, const QLModule::PageParameters& parameters) {
    ZDConfig& config = ZDConfig::getInstance();
    // The origin is used only if the build asks for it and it can be read as a server's base;
    // otherwise the configured servers stand.
    if (BooleanTool::toBoolean(buildSetting("PAGE_USES_ORIGIN")) && toServerBase(origin)) config.useServer(origin);

    // Static, so that the loader's callback can still use it after `start` has returned.
    static WebHost host("Zendrill");
    const Turn turn;
    Stage::getInstance().addChild(make<PageLoader>(parameters, [] { return host.fitStage(); }))->startModule();
}

} // namespace
} // namespace zd

/// page/loader.js passes the page's origin, and then each start parameter's name and value.
int main(int argc, char** argv) {
    zd::QLModule::PageParameters parameters;
    // Pairs begin at index 2, and a last name without a value is dropped: with an `argc` of 5,
    // only arguments 2 and 3 are taken.
    for (int index = 2; index + 1 < argc; index += 2) parameters.emplace(argv[index], argv[index + 1]);
    try {
        zd::start(argv[1], parameters);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        zd::Console::getInstance().write(std::string("ERROR ") + error.what());
        return EXIT_FAILURE;
    }
}
