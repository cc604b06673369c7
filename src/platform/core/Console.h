#pragma once

#include "platform/core/Singleton.h"

#include <exception>
#include <functional>
#include <string_view>

namespace zd {

/// The debug console, and the place where exceptions that no handler caught end up.
class Console : public Singleton<Console> {
public:
    /// Writes one line: line breaks and other controls within it are written as escapes such as "\n".
    void write(std::string_view line) const;
    /// Sends lines somewhere other than standard error.
    void setSink(std::function<void(std::string_view)> sink) { _sink = std::move(sink); }

    /// Hands the error to the handler, or writes it as an "ERROR" line when there is none.
    void reportUncaught(const std::exception& error) const;
    void setUncaughtHandler(std::function<void(const std::exception&)> handler) { _onUncaught = std::move(handler); }

private:
    friend Singleton;
    Console() = default;

    std::function<void(std::string_view)> _sink;
    std::function<void(const std::exception&)> _onUncaught;
};

/// Runs one event from the outside world in a Turn. An exception ends only that event, and is reported.
void runTurn(const std::function<void()>& handle);

} // namespace zd
