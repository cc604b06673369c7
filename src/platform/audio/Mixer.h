#pragma once

#include "platform/audio/Sound.h"

#include <atomic>
#include <mutex>
#include <span>

namespace zd {

/// Adds the playing sounds together for the host's audio device, which may ask from a thread of its own.
class Mixer : public Singleton<Mixer> {
public:
    struct Voice {
        SoundPtr sound;
        size_t nextSample = 0;
        std::atomic<double> volume = 1;
        std::atomic<bool> stopped = false;
    };

    /// The host says so once it has a device. Until then voices are dropped.
    void setAudible(bool audible) { _audible = audible; }

    void add(std::shared_ptr<Voice> voice);
    /// Fills the buffer with the next samples, at Sound::SAMPLE_RATE.
    void mix(std::span<int16_t> buffer);

private:
    friend Singleton;
    Mixer() = default;

    std::atomic<bool> _audible = false;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _voices;
    std::vector<double> _sum;
};

} // namespace zd
