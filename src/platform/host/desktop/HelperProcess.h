#pragma once

#include <string>
#include <vector>

namespace zd {

/// A program that the app runs beside itself and exchanges lines with. Only its destruction ever waits for it.
class HelperProcess {
public:
    /// One that cannot be started is like one that has stopped at once.
    HelperProcess(std::string program, std::string argument);
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;
    ~HelperProcess();

    /// The line goes out with the next `exchange`.
    void send(std::string_view line);
    /// Writes as much as the program will take, and gives the whole lines that it has written since the last call.
    std::vector<std::string> exchange();

    /// False once it has been stopped, or an exchange has found it gone.
    bool isRunning() const { return _socket >= 0; }
    void stop();
    /// True when it has stopped and nothing is left of it, so that destruction will not wait.
    bool reap();

private:
    int _pid = 0;
    int _socket = -1;
    std::string _unsent;
    std::string _unread;
};

} // namespace zd
