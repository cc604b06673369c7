/*
 * Runs a session bus and a keyring through helper scripts, and points this process's environment
 * at that bus. The bus is started once and shared, while each object has its own keyring session.
 * Freezing works by signals to the keyring's process, and the other changes by calls over the bus.
 */
#include "support/TestKeyring.h"

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zd {

/// Keeps one of the scripts running, and learns a variable that it sets. The script ends when the socket to it closes,
/// so it also ends with a test that crashes.
class TestKeyring::Session {
public:
    Session(const std::string& script, const std::string& variable) {
        int ends[2];
        // Close-on-exec keeps the script from inheriting this side's end, which would stop it from
        // ever seeing the socket close. The copies made by dup2 do not carry the flag.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
        _socket = ends[0];

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
            posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        const std::string path = SUPPORT_FOLDER "/" + script;
        // The first line out is the variable's value; cat then waits on the socket and so keeps
        // the script running.
        const std::string shell = "printenv " + variable + "; cat";
        const char* command[] = {path.c_str(), "sh", "-c", shell.c_str(), nullptr};
        posix_spawn(&_process, command[0], &actions, nullptr, const_cast<char**>(command), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Without this, a script that died early would leave the read below waiting forever
        // instead of at end of file.
        close(ends[1]);

        for (char letter; read(_socket, &letter, 1) == 1 && letter != '\n';) value += letter;
        if (value.empty()) throw std::runtime_error(script + " did not start");
    }

    ~Session() {
        // Closing comes first, since it is what ends cat; waiting before it would never return.
        close(_socket);
        waitpid(_process, nullptr, 0);
    }

    std::string value;

private:
    pid_t _process = 0;
    int _socket = -1;
};

TestKeyring::TestKeyring() {
    // A process holds on to its first connection to a session bus, so all its keyrings take turns on one bus.
    static const Session bus("with-bus", "DBUS_SESSION_BUS_ADDRESS");
    // The keyring script inherits this environment, so the address must be set before it starts.
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.value.c_str(), 1);
    setenv("TEST_BUS", "1", 1);
    _session = std::make_unique<Session>("with-keyring", "KEYRING_PID");
}

TestKeyring::~TestKeyring() = default;

void TestKeyring::freeze() const {
    // The session's value is the process id that the script printed.
    kill(std::stoi(_session->value), SIGSTOP);
}

void TestKeyring::thaw() const {
    kill(std::stoi(_session->value), SIGCONT);
}

namespace {

void callKeyring(const std::string& object, const std::string& methodAndArguments) {
    const std::string command = "gdbus call --session --dest org.freedesktop.secrets --object-path "
                                "/org/freedesktop/secrets" +
                                object + " --method org.freedesktop.Secret." + methodAndArguments + " >/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("The test keyring refused " + methodAndArguments);
}

} // namespace

void TestKeyring::lock() const {
    callKeyring("", "Service.Lock \"['/org/freedesktop/secrets/collection/login']\"");
}

void TestKeyring::refuseWrites() const {
    callKeyring("/collection/login", "Collection.Delete");
}

void TestKeyring::acceptWrites() const {
    callKeyring("", "Service.SetAlias default /org/freedesktop/secrets/collection/session");
}

void TestKeyring::remove() {
    // Ends the keyring but not the shared bus. Freezing and thawing need the session, so they must
    // not follow.
    _session.reset();
}

} // namespace zd
