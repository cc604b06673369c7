#include "platform/core/Console.h"

#include "platform/core/Object.h"

#include <cstdio>
#include <string>

namespace zd {
namespace {

/// A line quotes names and answers from outside, which must not start lines of their own, cut the line short at a
/// NUL or send a terminal commands. So every control but the tab is written as an escape.
std::string escaped(std::string_view line) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text;
    for (const char character : line) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\n')
            text += "\\n";
        else if (character == '\r')
            text += "\\r";
        else if ((byte < 0x20 && character != '\t') || byte == 0x7F)
            text += {'\\', 'x', DIGITS[byte / 16], DIGITS[byte % 16]};
        else
            text += character;
    }
    return text;
}

} // namespace

void Console::write(std::string_view line) const {
    const std::string text = escaped(line);
    if (_sink) return _sink(text);
    std::fprintf(stderr, "%s\n", text.c_str());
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
