#pragma once

#include <cstdint>
#include <string_view>

namespace zd {

/// Keeps a part of SDL, such as SDL_INIT_VIDEO, running for as long as it lives.
class SdlSubsystem {
public:
    /// If the part cannot start, throws `failure` with SDL's reason.
    SdlSubsystem(uint32_t part, std::string_view failure);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

private:
    uint32_t _part;
};

/// Throws a std::runtime_error that says what failed and gives SDL's reason.
[[noreturn]] void throwSdlError(std::string_view failure);

} // namespace zd
