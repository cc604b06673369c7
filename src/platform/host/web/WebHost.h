#pragma once

#include "platform/host/sdl/SdlAudio.h"
#include "platform/host/sdl/SdlFrontEnd.h"

namespace zd {

/// Runs the app in a web page, on its element "canvas", which the page has given a size. The browser calls it for
/// every frame and press from the moment it is made, so it must last as long as the page.
class WebHost {
public:
    /// Throws if the browser cannot draw the stage.
    explicit WebHost(const std::string& title);
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    /// The page resizes the canvas with the window, as when a tablet is turned. This gives the stage the canvas's
    /// real pixels again if they have changed, and says whether it did.
    bool fitStage() { return _frontEnd.fitStage(); }

private:
    /// The browser can take the canvas's WebGL context away, as a tablet does from a page in the background, and may
    /// give it back.
    enum class WebGl { Kept, Lost, Restored };

    void step(bool inView);
    void startSound();
    void watchWebGl();
    /// Once WebGL is back, draws with it again; if it is not back, or fails, draws without it.
    void drawAgain();
    bool reopenOnWebGl();

    SdlFrontEnd _frontEnd;
    std::unique_ptr<SdlAudio> _audio;
    WebGl _webGl = WebGl::Kept;
    int _framesWithoutWebGl = 0;
};

} // namespace zd
