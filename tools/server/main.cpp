/*
 * Turns the environment and the command line into one set of options, then does one of two things.
 * With the subcommand it stores a student's account and exits; otherwise it serves until a signal
 * comes. Errors thrown by either end up in main, which prints them and returns 1.
 */
#include "server/Accounts.h"
#include "server/Secrets.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <sys/resource.h>

using namespace zd::server;

namespace {

// The parser fills this through references taken in main, so it has to outlive the parse.
struct NewUser {
    std::string name;
    std::string school;
    bool readsPassword = false;
};

// An unset variable reads as empty, since a string must not be built from a null pointer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// A relative path counts as none, as the desktop's rules say. Empty when there is no home either.
std::string defaultDataFolder() {
    const auto absolute = [](const char* name) {
        std::string path = environment(name);
        return path.starts_with('/') ? path : "";
    };
    if (const std::string data = absolute("XDG_DATA_HOME"); !data.empty()) return data + "/zendrill/server";
    if (const std::string home = absolute("HOME"); !home.empty()) return home + "/.local/share/zendrill/server";
    return "";
}

void addUser(const Options& options, const NewUser& user) {
    std::string password;
    if (user.readsPassword)
        std::getline(std::cin, password);
    else
        password = generatePassword();

    Database database(options.dataFolder);
    // Stored before anything is printed, so a password that is shown is one that was saved.
    Accounts(database).put(user.name, password, user.school, options.hashCost);
    if (!user.readsPassword) std::cout << password << '\n';
}

/// Lets the process open a socket for each connection that it may serve, with room for its files, if the system allows
/// that many: a common default of 1024 would be fewer.
void allowDescriptors(size_t connections) {
    constexpr rlim_t FILES = 64;
    rlimit limit{};
    // The limit is only ever raised. For 1000 connections 1064 are wanted: a soft limit of 256
    // becomes 1064 under a hard limit of 4096, but 512 under a hard limit of 512. Failure is
    // ignored, and the server runs with what it has.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= connections + FILES) return;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, connections + FILES);
    setrlimit(RLIMIT_NOFILE, &limit);
}

void serve(const Options& options) {
    allowDescriptors(options.maxConnections);
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    // New threads inherit this mask. A thread without it could take the signal's default action,
    // which ends the process before the server's destructor runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Already listening once constructed, so the address printed next holds the real port even
    // when 0 was asked for.
    const Server server(options);
    std::cout << "Listening on " << server.url() << std::endl;
    int received = 0;
    // Returning after this destroys the server, which closes its connections and frees the port.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    Options options{.dataFolder = defaultDataFolder(),
                    .integrity = environment("ZENDRILL_INTEGRITY"),
                    .errorProjectId = environment("ZENDRILL_ERROR_PROJECT_ID"),
                    .errorApiKey = environment("ZENDRILL_ERROR_API_KEY")};
    CLI::App app("A stand-in for Zendrill's servers, for trying and testing the app on this computer.",
                 "zendrill-server");
    app.footer("ZENDRILL_INTEGRITY=multiplier,constant,mask,factor,addend must be set as it is for the app.\n"
               "Error notices are taken for ZENDRILL_ERROR_PROJECT_ID with ZENDRILL_ERROR_API_KEY.");
    // The default is already in the option, so the help can show it and it stays when the flag is
    // absent.
    app.add_option("--data", options.dataFolder, "Folder of the database")->type_name("DIR")->capture_default_str();
    app.add_option("--port", options.port, "Loopback port; 0, the default, picks a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--min-version", options.minimumVersion, "Force older apps to upgrade")->type_name("VERSION");
    app.add_option("--latest-version", options.latestVersion, "Ask older apps to upgrade")->type_name("VERSION");
    app.add_option("--round", options.round, "The competition's round, which chooses the scenery")
        ->check(CLI::Range(0, 3));
    app.add_option("--anonymous", options.anonymousStudent, "Take the web page's token-less games as this student's")
        ->type_name("NAME");
    app.add_option("--site", options.siteFolder, "Also serve this folder's files")->type_name("DIR");

    NewUser user;
    CLI::App* add = app.add_subcommand("add-user", "Make a student, or reset the password, and print the password");
    // Lets the main options follow the subcommand too, as in "add-user NAME --data DIR".
    add->fallthrough();
    add->add_option("name", user.name, "The name to sign in with")->required();
    add->add_option("--school", user.school, "Shown to those who look for the student");
    add->add_flag("--password-stdin", user.readsPassword, "Read the password from standard input instead");
    // Returns from main on a bad argument or after printing the help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        // Checked only after the parse, as --data can make up for a missing home.
        if (options.dataFolder.empty()) throw std::invalid_argument("There is no home folder: give --data DIR");
        if (add->parsed())
            addUser(options, user);
        else
            serve(options);
    } catch (const std::exception& error) {
        std::cerr << "zendrill-server: " << error.what() << '\n';
        return 1;
    }
}
