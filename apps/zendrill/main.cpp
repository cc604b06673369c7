/*
 * Starts the desktop game. The settings are applied inside the callback, so `CommandLine::run`
 * reports their errors as it does those of parsing.
 */
#include "platform/host/desktop/DesktopHost.h"
#include "startup/Options.h"
#include "startup/Startup.h"

int main(int argc, char** argv) {
    zd::Options options;
    zd::CommandLine commandLine("zendrill", "A timed word-building game.");
    addOptions(commandLine, options);
    return commandLine.run(argc, argv, [&] {
        configureApp(options);
        zd::DesktopHost host({"Zendrill", options.width, options.height, options.fullscreen},
                             [&] { startApp(options); });
        host.run();
    });
}
