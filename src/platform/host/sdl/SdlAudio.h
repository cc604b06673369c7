#pragma once

#include "platform/audio/Mixer.h"
#include "platform/host/sdl/SdlSubsystem.h"

namespace zd {

/// Plays what the mixer makes on the default audio device.
class SdlAudio {
public:
    /// 23 ms: too short to be heard as a delay.
    static constexpr uint16_t SHORT_BUFFER = 512;

    /// Null when there is no device, and the app then runs silently. Any thread may call this.
    static std::unique_ptr<SdlAudio> open(Mixer& mixer, uint16_t bufferSamples = SHORT_BUFFER);
    ~SdlAudio();

private:
    SdlAudio(Mixer& mixer, uint16_t bufferSamples);

    SdlSubsystem _audio;
    Mixer& _mixer;
    uint32_t _device = 0;
};

} // namespace zd
