#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace zd::server {

/// How much work a password's hash takes. `Minimal` is for throw-away accounts only.
enum class HashCost { Standard, Minimal };

/// Everything that can be chosen about a server. An empty text switches its feature off.
struct Options {
    std::string dataFolder;
    /// 0 picks a free port.
    int port = 0;
    /// "multiplier,constant,mask,factor,addend", as the app has them.
    std::string integrity;
    /// Older apps are forced to upgrade.
    std::string minimumVersion;
    /// Older apps are asked to upgrade.
    std::string latestVersion;
    /// The student, made if need be, whose games the web page plays without a token.
    std::string anonymousStudent;
    /// Static files, served from "/".
    std::string siteFolder;
    /// The one project whose error notices are taken.
    std::string errorProjectId;
    std::string errorApiKey;
    /// Dealt for every new game in place of random letters, so that a test can play the same game each time.
    std::string letters;
    /// The competition's round, 0 to 3, which chooses the game's scenery.
    int round = 0;
    /// Connections served at once. Past them a new connection waits to be taken until one has ended.
    size_t maxConnections = 1024;
    /// How long a connection may go without the client sending or taking anything, while its request is read or its
    /// answer sent. Past it the connection is ended, but never to make room for another.
    std::chrono::seconds idleTimeout = std::chrono::seconds(10);
    /// The app reuses a token for 118 minutes.
    std::chrono::seconds tokenLifetime = std::chrono::hours(2);
    HashCost hashCost = HashCost::Standard;
};

/// Where a test may hold the server's work, to see what other clients get meanwhile. None is chosen in use.
struct Hooks {
    /// Runs on a sign-in's worker while its password is checked, outside the database.
    std::function<void()> duringPasswordCheck;
};

} // namespace zd::server
