/*
 * Holds the table of fuzz targets and runs one input through a target: the console is silenced,
 * uncaught errors are made fatal, the bytes are fed, and the singletons are reset for the next
 * input.
 */
#include "FuzzTargets.h"

#include "platform/core/Console.h"

#include <cstdlib>
#include <iostream>

namespace zd {

std::span<const FuzzTarget> fuzzTargets() {
    // Static, because the span handed out only points at it. Both "proxies" and "screens" read the
    // "answers" corpus, so a seed there serves both.
    static constexpr FuzzTarget TARGETS[] = {
        {"address", "address", feedLaunchAddress},
        {"logins", "logins", feedStoredLogins},
        {"proxies", "answers", feedProxy},
        {"screens", "answers", feedScreens},
        {"markup", "markup", feedMarkup},
        {"bundle", "bundle", feedBundle},
        {"shape", "shape", feedShape},
        {"picture", "picture", feedPicture},
        {"sound", "sound", feedSound},
    };
    return TARGETS;
}

void FuzzTarget::run(std::string_view bytes) const {
    Console::getInstance().setSink([](std::string_view) {});
    abortOnUncaught();
    feed(bytes);
    resetSingletons();
}

void abortOnUncaught() {
    Console::getInstance().setUncaughtHandler([](const std::exception& error) {
        std::cerr << "A handler threw: " << error.what() << '\n';
        std::abort();
    });
}

} // namespace zd
