/*
 * Ties the start and stop of an SDL part to an object's life, throwing on failure.
 */
#include "platform/host/sdl/SdlSubsystem.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace zd {

SdlSubsystem::SdlSubsystem(uint32_t part, std::string_view failure) : _part(part) {
    // Throwing here skips the destructor, so a failed start is never quit.
    if (SDL_InitSubSystem(part) != 0) throwSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(_part);
}

void throwSdlError(std::string_view failure) {
    throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
}

} // namespace zd
