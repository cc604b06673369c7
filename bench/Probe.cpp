// Preloaded into an unchanged SDL program, this prints the calendar time, in microseconds, after each frame shown.

#include <cstdio>
#include <ctime>
#include <dlfcn.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::printf("%ld%06ld\n", now.tv_sec, now.tv_nsec / 1000);
    std::fflush(stdout);
}
