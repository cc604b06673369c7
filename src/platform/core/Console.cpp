#include "platform/core/Console.h"

#include "platform/core/Object.h"

#include <cstdio>
#include <string>

namespace zd {

void Console::write(std::string_view line) const {
    if (_sink) return _sink(line);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Console::reportUncaught(const std::exception& error) const {
    try {
        if (_onUncaught) return _onUncaught(error);
    } catch (const std::exception&) {
        // The reporter is broken too, so the console is all that is left.
    }
    write(std::string("ERROR Uncaught exception: ") + error.what());
}

void runTurn(const std::function<void()>& handle) {
    const Turn turn;
    try {
        handle();
    } catch (const std::exception& error) {
        Console::getInstance().reportUncaught(error);
    }
}

} // namespace zd
