#pragma once

#include "support/TemporaryFolder.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zd {

/// Variables to set in a child's environment; none takes one away.
using Environment = std::map<std::string, std::optional<std::string>>;

/// A program that a test runs, with temporary XDG folders of its own. Unless the environment given says otherwise, it
/// has no display, session bus, sound or ZENDRILL_ secrets. It never outlives this object, nor the test's process.
class ChildProcess {
public:
    /// The path of one of the project's own programs.
    static std::string built(const std::string& program);

    explicit ChildProcess(std::vector<std::string> command, const Environment& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Goes with the object.
    const std::string& folder() const { return _folder.path(); }
    int pid() const { return _pid; }

    void writeLine(const std::string& line);
    /// Waits for the next line of standard output, and throws if none comes for two minutes. None once the program has
    /// closed it.
    std::optional<std::string> readLine();
    /// All of standard error so far.
    std::string errors() const;

    /// Ends the input and waits. Gives the exit status, or 128 plus the signal that ended the program.
    int wait();
    /// Asks the program to stop, and waits.
    int terminate();

private:
    TemporaryFolder _folder;
    int _pid = 0;
    int _socket = -1;
    std::string _unread;
    std::optional<int> _status;
};

} // namespace zd
