/*
 * Sums the playing voices into one buffer of 16-bit samples. One lock guards the list of voices,
 * so adding and mixing can come from different threads, while volume and stopping reach a voice
 * through its atomics.
 */
#include "platform/audio/Mixer.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {
namespace {

/// Leaves what is below the knee alone and bends the rest, so that sounds which pile up do not crackle.
int16_t limited(double sample) {
    // The result stays within 32000 either way: 32000 has an excess of 8000 and becomes about
    // 30093.
    constexpr double KNEE = 24000;
    constexpr double HEADROOM = 8000;
    const double excess = std::abs(sample) - KNEE;
    return toInt<int16_t>(excess <= 0 ? sample : std::copysign(KNEE + HEADROOM * std::tanh(excess / HEADROOM), sample));
}

} // namespace

void Mixer::add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(_mutex);
    if (_audible) _voices.push_back(std::move(voice));
}

void Mixer::mix(std::span<int16_t> buffer) {
    const std::lock_guard lock(_mutex);
    // Finished voices go before the mixing, so one that was stopped unheard never sounds.
    std::erase_if(_voices, [](const auto& voice) {
        const bool faded = voice->stopped && (!voice->heard || voice->fadeLeft == 0);
        return faded || voice->nextSample >= voice->sound->samples().size();
    });
    _sum.assign(buffer.size(), 0);
    for (const auto& voice : _voices) {
        const std::vector<int16_t>& samples = voice->sound->samples();
        const double volume = voice->volume;
        const bool fading = voice->stopped;
        voice->heard = true;
        for (size_t index = 0; index < _sum.size() && voice->nextSample < samples.size(); ++index) {
            double gain = volume;
            if (fading) {
                if (voice->fadeLeft == 0) break;
                // The count drops first, so the gain falls from 109/110 to exactly 0.
                gain *= static_cast<double>(--voice->fadeLeft) / FADE_OUT_SAMPLES;
            }
            _sum[index] += samples[voice->nextSample++] * gain;
        }
    }
    std::transform(_sum.begin(), _sum.end(), buffer.begin(), limited);
}

} // namespace zd
