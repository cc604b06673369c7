#pragma once

#include "Player.h"
#include "platform/host/desktop/DesktopHost.h"
#include "platform/host/sdl/SdlAudio.h"

namespace zd {

/// The game's own window and loop on the real clock, with the player's pointer put into SDL's queue of events.
class TimedWindow : public DesktopHost, public Player {
public:
    explicit TimedWindow(const WindowOptions& options) : DesktopHost(options) {}

    void runFrame() override;
    /// Told of each frame once the app has done its part, and the renderer is about to fill it.
    void frameDrawn();

    /// For each frame drawn, the processor time of its input, timers, logic, painting, uploads and draw calls.
    /// What is put off until the frame has been shown, what is painted ahead then and what other cores do are not in
    /// it.
    std::vector<Milliseconds> work;
    /// The same for the frames of play alone.
    std::vector<Milliseconds> workInPlay;
    /// For each frame drawn during a drag, the tile's distance from the pointer.
    std::vector<double> lags;

private:
    void point(Action action, Point point) override;

    std::unique_ptr<SdlAudio> _audio = SdlAudio::open(Mixer::getInstance());
    Milliseconds _workSoFar{};
    std::optional<Milliseconds> _workingSince;
};

} // namespace zd
