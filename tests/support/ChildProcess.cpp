#include "support/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zd {
namespace {

/// However busy the machine, a program that says nothing for this long has hung.
constexpr timeval LINE_PATIENCE{.tv_sec = 120, .tv_usec = 0};

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

std::vector<std::string> variablesFor(Environment wanted, const std::string& folder) {
    wanted.insert({{"XDG_CACHE_HOME", folder + "/cache"},
                   {"XDG_CONFIG_HOME", folder + "/config"},
                   {"XDG_DATA_HOME", folder + "/data"},
                   {"XDG_RUNTIME_DIR", folder},
                   {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder + "/no-bus"},
                   {"DISPLAY", std::nullopt},
                   {"WAYLAND_DISPLAY", std::nullopt},
                   {"SDL_VIDEODRIVER", std::nullopt},
                   {"SDL_AUDIODRIVER", "dummy"}});
    std::vector<std::string> variables;
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string variable = *inherited;
        if (!variable.starts_with("ZENDRILL_") && !wanted.contains(variable.substr(0, variable.find('='))))
            variables.push_back(variable);
    }
    for (const auto& [name, value] : wanted)
        if (value) variables.push_back(name + "=" + *value);
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::string ChildProcess::built(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

ChildProcess::ChildProcess(std::vector<std::string> command, const Environment& environment) {
    std::vector<std::string> variables = variablesFor(environment, folder());
    const std::vector<char*> argv = pointersTo(command);
    const std::vector<char*> envp = pointersTo(variables);

    // Unlike a pipe, a socket can be written to without a signal when the child has died.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) fail("socketpair");
    const int errorFile = open((folder() + "/stderr").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    _pid = fork();
    if (_pid < 0) fail("fork");
    if (_pid == 0) {
        constexpr int NOT_FOUND = 127;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(errorFile, STDERR_FILENO);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(NOT_FOUND);
    }
    close(errorFile);
    close(ends[1]);
    _socket = ends[0];
    if (setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &LINE_PATIENCE, sizeof LINE_PATIENCE) != 0) fail("setsockopt");
}

ChildProcess::~ChildProcess() {
    terminate();
    close(_socket);
}

void ChildProcess::writeLine(const std::string& line) {
    const std::string bytes = line + '\n';
    send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::readLine() {
    size_t end = 0;
    while ((end = _unread.find('\n')) == std::string::npos) {
        char buffer[1 << 16];
        const ssize_t count = TEMP_FAILURE_RETRY(read(_socket, buffer, sizeof buffer));
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            throw std::runtime_error("The program has written no line for two minutes");
        if (count <= 0) return std::nullopt;
        _unread.append(buffer, count);
    }
    std::string line = _unread.substr(0, end);
    _unread.erase(0, end + 1);
    return line;
}

std::string ChildProcess::errors() const {
    std::ostringstream text;
    text << std::ifstream(folder() + "/stderr").rdbuf();
    return text.str();
}

int ChildProcess::wait() {
    if (!_status) {
        shutdown(_socket, SHUT_WR);
        int status = 0;
        TEMP_FAILURE_RETRY(waitpid(_pid, &status, 0));
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *_status;
}

int ChildProcess::terminate() {
    if (!_status) kill(_pid, SIGTERM);
    return wait();
}

} // namespace zd
