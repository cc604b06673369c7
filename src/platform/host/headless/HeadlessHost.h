#pragma once

#include "platform/host/native/NativeHost.h"
#include "platform/host/sdl/SdlWindow.h"

namespace zd {

struct HeadlessOptions {
    int width = 1024;
    int height = 768;
    uint64_t seed = 0;
    /// A tablet, with touch input, in place of a computer with a mouse.
    bool touch = false;
    /// Whether logins are remembered in the user's real keyring, which a test inside one process should leave alone.
    bool keyring = false;
    /// How long, in real time, the frames wait for a server before it counts as stalled.
    Seconds patience{0.5};
};

/// Runs the app with no display and no sound, on a clock that moves only when it is told to. The network is real.
class HeadlessHost : public NativeHost {
public:
    explicit HeadlessHost(const HeadlessOptions& options);

    /// Draws nothing, and stops early if the app exits. A server that answers promptly seems to answer between frames.
    void runFrames(int count);

    /// The stage as the real renderer draws it. The renderer is made on first use; throws if it cannot be.
    Image capture();

    /// The addresses that the app has asked to have opened since the last call. None really is.
    std::vector<std::string> takeOpenedAddresses() { return std::exchange(_opened, {}); }

private:
    Seconds _patience;
    std::optional<SdlWindow> _window;
    std::vector<std::string> _opened;
};

} // namespace zd
