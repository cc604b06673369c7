#pragma once

#include "platform/time/Clock.h"

#include <vector>

namespace zd {

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

/// A sound in memory, as the mixer plays it: one channel of 16-bit samples.
class Sound {
public:
    static constexpr int SAMPLE_RATE = 22050;

    explicit Sound(std::vector<int16_t> samples) : _samples(std::move(samples)) {}

    /// The embedded sound of that linkage name: "assets.zendrill.sounds.Go" is sounds/zendrill/sounds/Go.wav.
    /// A missing or malformed one throws, naming the file.
    static SoundPtr named(std::string_view linkageName);
    /// Reads a 16-bit WAV file. Null when the bytes are anything else.
    static SoundPtr fromWav(std::string_view bytes);
    /// Reads an MP3 file, mixing its channels into one. Null when the bytes are anything else, or last over 10 minutes.
    static SoundPtr fromMp3(std::string_view bytes);

    const std::vector<int16_t>& samples() const { return _samples; }
    Milliseconds length() const { return Seconds(static_cast<double>(_samples.size()) / SAMPLE_RATE); }

private:
    std::vector<int16_t> _samples;
};

} // namespace zd
