#include "platform/host/web/WebHost.h"

#include "platform/host/Application.h"
#include "platform/host/web/Browser.h"
#include "platform/host/web/FetchBackend.h"

#include <SDL.h>
#include <emscripten/html5.h>

namespace zd {
namespace {

/// A hidden page gets no frames, but its game still has to end and be saved.
constexpr Milliseconds HIDDEN_STEP{500};
/// Sound is mixed between frames, so a buffer has to outlast a slow one.
constexpr uint16_t AUDIO_BUFFER_SAMPLES = 2048;

WindowOptions onCanvas(const std::string& title) {
    // The canvas never has the focus, so keys stay the browser's: SDL would swallow its shortcuts.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    return {.title = title};
}

WebHost& hostOf(void* context) {
    return *static_cast<WebHost*>(context);
}

} // namespace

WebHost::WebHost(const std::string& title) : _frontEnd(onCanvas(title)) {
    Application::getInstance().device.appVersion = ZENDRILL_VERSION;
    HttpClient::getInstance().backend = std::make_shared<FetchBackend>();

    emscripten_request_animation_frame_loop(
        [](double, void* host) {
            hostOf(host).step();
            return EM_TRUE;
        },
        this);
    emscripten_set_interval([](void* host) { hostOf(host).step(); }, HIDDEN_STEP.count(), this);

    // A browser allows sound only once the player has pressed something, and counts a touch when it ends.
    const auto onPress = [](int, const auto*, void* host) {
        hostOf(host).startSound();
        return EM_FALSE;
    };
    emscripten_set_mousedown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onPress);
    emscripten_set_touchend_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onPress);
}

void WebHost::step() {
    _frontEnd.catchUp();
    _frontEnd.runFrameIfDue();
}

void WebHost::startSound() {
    if (!_audio) _audio = SdlAudio::open(Mixer::getInstance(), AUDIO_BUFFER_SAMPLES);
    browserResumeAudio();
}

} // namespace zd
