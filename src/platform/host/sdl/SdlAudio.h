#pragma once

#include "platform/audio/Mixer.h"
#include "platform/host/sdl/SdlSubsystem.h"

namespace zd {

/// Plays what the mixer makes on the default audio device.
class SdlAudio {
public:
    /// Null when there is no device, and the app then runs silently. Any thread may call this.
    static std::unique_ptr<SdlAudio> open(Mixer& mixer);
    ~SdlAudio();

private:
    explicit SdlAudio(Mixer& mixer);

    SdlSubsystem _audio;
    Mixer& _mixer;
    uint32_t _device = 0;
};

} // namespace zd
