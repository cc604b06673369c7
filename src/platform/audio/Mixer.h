#pragma once

#include "platform/audio/Sound.h"

#include <atomic>
#include <mutex>
#include <span>

namespace zd {

/// Adds the playing sounds together for the host's audio device, which may ask from a thread of its own.
class Mixer : public Singleton<Mixer> {
public:
    /// A sound that is stopped fades out over this many samples, 5 ms, rather than break off with a click.
    static constexpr size_t FADE_OUT_SAMPLES = Sound::SAMPLE_RATE / 200;

    struct Voice {
        SoundPtr sound;
        size_t nextSample = 0;
        std::atomic<double> volume = 1;
        std::atomic<bool> stopped = false;
        /// What the mixer alone keeps. A voice stopped before it was heard has nothing to fade.
        bool heard = false;
        size_t fadeLeft = FADE_OUT_SAMPLES;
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
