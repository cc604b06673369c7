#include "platform/audio/SoundChannel.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {
namespace {

constexpr long MAX_CHANNELS = 32;

/// Every channel in use shares the token.
struct Slots : Singleton<Slots> {
    std::shared_ptr<const void> token = std::make_shared<char>();
};

} // namespace

std::shared_ptr<SoundChannel> SoundChannel::play(SoundPtr sound, Milliseconds from, double volume) {
    if (Slots::getInstance().token.use_count() > MAX_CHANNELS) return nullptr;
    return make<SoundChannel>(std::move(sound), from, volume);
}

SoundChannel::SoundChannel(SoundPtr sound, Milliseconds from, double volume)
    : _voice(std::make_shared<Mixer::Voice>()), _slot(Slots::getInstance().token) {
    from = std::clamp(from, Milliseconds(0), sound->length());
    _startedAt = Clock::getInstance().now() - from;
    // The device lags behind the clock, so the voice is left to play out rather than cut off here.
    _end.startOnce(sound->length() - from, [this] {
        _slot.reset();
        _stoppedAt = _voice->sound->length();
        dispatchEvent(Event(SOUND_COMPLETE));
    });
    _voice->sound = std::move(sound);
    _voice->nextSample = toInt(Seconds(from).count() * Sound::SAMPLE_RATE);
    _voice->volume = volume;
    Mixer::getInstance().add(_voice);
}

Milliseconds SoundChannel::position() const {
    return playing() ? Clock::getInstance().now() - _startedAt : _stoppedAt;
}

void SoundChannel::stop() {
    if (!playing()) return;
    _stoppedAt = position();
    _end.stop();
    _slot.reset();
    _voice->stopped = true;
}

} // namespace zd
