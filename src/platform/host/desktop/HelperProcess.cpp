/*
 * Starts a program with one socket as both its input and output, and trades lines with it without
 * blocking. `send` queues text and `exchange` moves bytes both ways. An open socket means running,
 * while the process id is kept after `stop` until `reap` or the destructor has collected the
 * process.
 */
#include "platform/host/desktop/HelperProcess.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace zd {

HelperProcess::HelperProcess(std::string program, std::string argument) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    _socket = ends[0];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    // Otherwise it would hold the app's connections open.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    if (pid_t pid = 0; posix_spawn(&pid, program.c_str(), &files, nullptr, arguments, environ) == 0)
        _pid = pid;
    else
        stop();
    posix_spawn_file_actions_destroy(&files);
    // With this copy left open, `recv` would never report the end of the program's output.
    close(ends[1]);
}

HelperProcess::~HelperProcess() {
    stop();
    if (_pid != 0) TEMP_FAILURE_RETRY(waitpid(_pid, nullptr, 0));
}

void HelperProcess::send(std::string_view line) {
    if (isRunning()) _unsent.append(line).push_back('\n');
}

std::vector<std::string> HelperProcess::exchange() {
    if (!isRunning()) return {};
    if (!_unsent.empty()) {
        // What does not fit stays queued: if 12 of 30 bytes are taken, 18 wait for the next call.
        // Without MSG_NOSIGNAL, writing to a program that has gone could kill the app.
        const ssize_t sent = ::send(_socket, _unsent.data(), _unsent.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent > 0) _unsent.erase(0, sent);
    }

    char buffer[1024];
    const ssize_t count = recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (count > 0)
        _unread.append(buffer, count);
    else if (count == 0 || errno != EAGAIN)
        stop();

    // Lines that came before the end are still delivered. "failed\nfai" yields "failed" and keeps
    // "fai" for later.
    std::vector<std::string> lines;
    for (size_t end = 0; (end = _unread.find('\n')) != std::string::npos; _unread.erase(0, end + 1))
        lines.push_back(_unread.substr(0, end));
    return lines;
}

void HelperProcess::stop() {
    if (!isRunning()) return;
    // It has nothing to save, and even one that hangs must leave the screen.
    if (_pid != 0) kill(_pid, SIGKILL);
    close(std::exchange(_socket, -1));
}

bool HelperProcess::reap() {
    if (isRunning()) return false;
    // Zero means that it is still ending. Clearing the id spares the destructor its wait.
    if (_pid != 0 && waitpid(_pid, nullptr, WNOHANG) != 0) _pid = 0;
    return _pid == 0;
}

} // namespace zd
