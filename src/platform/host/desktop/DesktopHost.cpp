#include "platform/host/desktop/DesktopHost.h"

#include "platform/core/Numbers.h"
#include "platform/host/Application.h"
#include "platform/host/sdl/SdlAudio.h"
#include "platform/storage/KeyringStore.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <future>
#include <malloc.h>

namespace zd {
namespace {

/// How often transfers are moved on while any is open.
constexpr Milliseconds POLL_INTERVAL{4};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back on a window that no one can see.
const WindowOptions& onRealDisplay(const WindowOptions& options) {
    if (isSet("SDL_VIDEODRIVER")) return options;
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    return options;
}

/// Pictures of a screen's size come and go with every screen. By default each takes fresh pages from the system and
/// gives them back when it is freed, and faulting those pages in again costs a screen change some milliseconds. Kept,
/// they serve the next picture; the peak is the same either way.
void keepFreedPictureMemory() {
#ifdef __GLIBC__
    constexpr int LARGEST_PICTURE = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGEST_PICTURE);
    mallopt(M_TRIM_THRESHOLD, 4 * LARGEST_PICTURE);
#endif
}

/// Pictures are painted as soon as the app starts, before the window has opened.
const WindowOptions& beforeOpening(const WindowOptions& options) {
    keepFreedPictureMemory();
    return onRealDisplay(options);
}

std::unique_ptr<SdlAudio> openAudioOnThisThread(Mixer& mixer) {
    auto audio = SdlAudio::open(mixer);
    // SDL tidies up only after threads that it started itself.
    SDL_TLSCleanup();
    return audio;
}

} // namespace

DesktopHost::DesktopHost(const WindowOptions& options, const std::function<void()>& startApp,
                         SdlFrontEnd::RealClock realClock)
    : NativeHost(KeyringStore::DEFAULT_PATIENCE), _frontEnd(beforeOpening(options), startApp, std::move(realClock)) {}

void DesktopHost::run() {
    step();
    // A sound server can be slow to answer, and no frame should wait for it. The device closes with the future.
    const auto audio = std::async(std::launch::async, openAudioOnThisThread, std::ref(Mixer::getInstance()));
    while (!Application::getInstance().hasExited()) {
        sleep();
        step();
    }
}

void DesktopHost::step() {
    // A web page's loop stops in a hidden tab, where the game's clock runs on; this one stops only with the process.
    _frontEnd.passOverStall();
    // Input comes just before the frame, so that what is dragged is drawn where the pointer is now.
    _frontEnd.catchUp();
    pollServices();
    if (!Application::getInstance().hasExited()) _frontEnd.runFrameIfDue();
    // Only after the first frame, which the network library would hold up.
    openNetwork();
    _webViews.poll(stageToWindow());
}

void DesktopHost::sleep() const {
    const Milliseconds spare = _frontEnd.timeToSpare();
    const int millis = toInt(std::ceil((isWaiting() ? std::min(spare, POLL_INTERVAL) : spare).count()));
    if (millis > 0) SDL_WaitEventTimeout(nullptr, millis);
}

std::optional<unsigned long> DesktopHost::nativeWindow() {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(_frontEnd.window().handle(), &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return info.info.x11.window;
}

} // namespace zd
