#pragma once

#include "common/tools/CallSite.h"

#include <stdexcept>
#include <string>

namespace zd {

/// A programming error. It is mostly handed to QLLogger::error, though it can be thrown.
class QLError : public std::runtime_error {
public:
    static constexpr std::string_view SWITCH_NOT_FOUND = "Switch not found";

    explicit QLError(std::string_view message, CallSite origin = CallSite::here())
        : std::runtime_error(std::string(message)), _origin(origin) {}

    std::string message() const { return what(); }
    /// Where the error was made.
    const CallSite& origin() const { return _origin; }

private:
    CallSite _origin;
};

} // namespace zd
