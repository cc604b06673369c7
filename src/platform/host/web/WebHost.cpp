#include "platform/host/web/WebHost.h"

#include "platform/core/Console.h"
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
/// A page gets frames only while it is in view, where a browser gives a lost WebGL context back at once if it can.
/// Some two seconds of them without it, and the page is drawn without WebGL.
constexpr int FRAMES_TO_WAIT_FOR_WEBGL = 120;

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
    Application::getInstance().setLeavingWatcher(browserGuardLeaving);

    watchWebGl();
    emscripten_request_animation_frame_loop(
        [](double, void* host) {
            hostOf(host).step(true);
            return EM_TRUE;
        },
        this);
    emscripten_set_interval([](void* host) { hostOf(host).step(false); }, HIDDEN_STEP.count(), this);

    // A browser allows sound only once the player has pressed something, and counts a touch when it ends.
    const auto onPress = [](int, const auto*, void* host) {
        hostOf(host).startSound();
        return EM_FALSE;
    };
    emscripten_set_mousedown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onPress);
    emscripten_set_touchend_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onPress);
}

void WebHost::step(bool inView) {
    if (_webGl == WebGl::Restored ||
        (_webGl == WebGl::Lost && inView && ++_framesWithoutWebGl > FRAMES_TO_WAIT_FOR_WEBGL))
        drawAgain();
    _frontEnd.catchUp();
    _frontEnd.runFrameIfDue();
}

void WebHost::watchWebGl() {
    // Returning true lets the browser give the context back.
    emscripten_set_webglcontextlost_callback("#canvas", this, false, [](int, const void*, void* host) {
        hostOf(host)._webGl = WebGl::Lost;
        hostOf(host)._frontEnd.setDrawable(false);
        return EM_TRUE;
    });
    emscripten_set_webglcontextrestored_callback("#canvas", this, false, [](int, const void*, void* host) {
        hostOf(host)._webGl = WebGl::Restored;
        return EM_TRUE;
    });
}

void WebHost::drawAgain() {
    const bool restored = _webGl == WebGl::Restored;
    _webGl = WebGl::Kept;
    _framesWithoutWebGl = 0;
    SdlWindow& window = _frontEnd.window();
    if (!restored || !reopenOnWebGl()) {
        Console::getInstance().write("The page is drawn without WebGL");
        browserReplaceCanvas();
        window.reopen(SdlCanvas::Renderer::Software);
    }
    // A renderer that goes takes every listener on the canvas with it.
    watchWebGl();
    _frontEnd.setDrawable(true);
}

bool WebHost::reopenOnWebGl() {
    try {
        _frontEnd.window().reopen(SdlCanvas::Renderer::Any);
        return !_frontEnd.window().canvas().drawsInSoftware();
    } catch (const std::runtime_error& error) {
        Console::getInstance().write(error.what());
        return false;
    }
}

void WebHost::startSound() {
    if (!_audio) _audio = SdlAudio::open(Mixer::getInstance(), AUDIO_BUFFER_SAMPLES);
    browserResumeAudio();
}

} // namespace zd
