/*
 * Starts the app on a headless host and feeds it commands from standard input, printing one answer
 * for each, until the input ends or the app has quit after a close.
 */
#include "drive/Interpreter.h"
#include "platform/host/Application.h"
#include "startup/Options.h"
#include "startup/ReadNumber.h"
#include "startup/Startup.h"

#include <iostream>

int main(int argc, char** argv) {
    zd::Options options;
    zd::HeadlessOptions headless{.keyring = true};
    zd::CommandLine commandLine("zendrill-drive", std::string(zd::Interpreter::HELP));
    addOptions(commandLine, options);
    commandLine.addOption("--seed", "N", "The seed of the random source (0)", [&](const std::string& value) {
        headless.seed = zd::readNumber<uint64_t>(value, 0, UINT64_MAX);
    });
    commandLine.addOption(
        "--patience", "SECONDS", "How long frames wait for a server, in real time (0.5)",
        [&](const std::string& value) { headless.patience = zd::Seconds(zd::readNumber(value, 0.0, 600.0)); });
    commandLine.addOption("--device", "mouse|touch", "A computer (the default) or a tablet",
                          [&](const std::string& value) {
                              if (value != "mouse" && value != "touch")
                                  throw std::invalid_argument("expected mouse or touch");
                              headless.touch = value == "touch";
                          });

    return commandLine.run(argc, argv, [&] {
        configureApp(options);
        // The size is copied inside the callback, once the command line has filled in the options,
        // and before the host is built from it.
        headless.width = options.width;
        headless.height = options.height;
        zd::HeadlessHost host(headless);
        startApp(options);
        zd::Interpreter interpreter(host);
        // The close is checked before the read, so the loop does not wait for another line once
        // the app is gone. Flushing with endl lets a script at the other end of a pipe see each
        // answer at once.
        for (std::string line; !interpreter.closed() && std::getline(std::cin, line);)
            std::cout << interpreter.execute(line) << std::endl;
        // The end of the input leads here as well, while the host is still alive.
        zd::Application::getInstance().exit();
    });
}
