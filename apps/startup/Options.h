#pragma once

#include "startup/CommandLine.h"

#include <optional>

namespace zd {

/// Which game of a final is played, and by whom. Indexes and ids count from 0.
struct FinalOptions {
    std::optional<std::string> roundName;
    std::optional<int> gameIndex;
    std::string finalist;
    std::optional<int> mascotId;
    double handicap = 1;

    bool operator==(const FinalOptions&) const = default;
};

/// What the command line says about how the app is to run.
struct Options {
    int width = 1024;
    int height = 768;
    bool fullscreen = false;
    std::optional<std::string> server;
    std::optional<std::string> launchAddress;
    /// One of ZendrillVO's.
    std::optional<std::string> buildType;
    FinalOptions finalGame;
};

/// Has the command line read the app's options into `options`.
void addOptions(CommandLine& commandLine, Options& options);

} // namespace zd
