#include "support/TestKeyring.h"

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zd {
namespace {

constexpr const char* BUS_VARIABLE = "DBUS_SESSION_BUS_ADDRESS";

} // namespace

TestKeyring::TestKeyring() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("No socket pair");
    _socket = ends[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const char* command[] = {WITH_KEYRING, "sh", "-c", "echo $KEYRING_PID $DBUS_SESSION_BUS_ADDRESS; cat", nullptr};
    posix_spawn(&_session, command[0], &actions, nullptr, const_cast<char**>(command), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    std::string line;
    for (char letter; read(_socket, &letter, 1) == 1 && letter != '\n';) line += letter;
    std::string bus;
    if (!(std::istringstream(line) >> _daemon >> bus)) throw std::runtime_error("The test keyring did not start");

    if (const char* previous = std::getenv(BUS_VARIABLE)) _previousBus = previous;
    setenv(BUS_VARIABLE, bus.c_str(), 1);
}

TestKeyring::~TestKeyring() {
    close(_socket);
    waitpid(_session, nullptr, 0);
    _previousBus ? setenv(BUS_VARIABLE, _previousBus->c_str(), 1) : unsetenv(BUS_VARIABLE);
}

void TestKeyring::freeze() const {
    kill(_daemon, SIGSTOP);
}

void TestKeyring::thaw() const {
    kill(_daemon, SIGCONT);
}

void TestKeyring::lock() const {
    const char* command = "gdbus call --session --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets "
                          "--method org.freedesktop.Secret.Service.Lock "
                          "\"['/org/freedesktop/secrets/collection/login']\" >/dev/null";
    if (std::system(command) != 0) throw std::runtime_error("The test keyring did not lock");
}

} // namespace zd
