/*
 * Plays one sound on one channel at a time, and resumes by starting the same sound again from
 * where the stopped channel stood.
 */
#include "common/ui/sound/SuspendablePlay.h"

namespace zd {

void SuspendablePlay::start(SoundPtr sound, Milliseconds from, double volume, std::function<void()> onEnd) {
    stop();
    _sound = std::move(sound);
    _onEnd = onEnd;
    _channel = SoundChannel::play(_sound, from, volume);
    // The parameter is called and not the member, so that onEnd may itself call start(), which
    // replaces _onEnd.
    if (!_channel) return onEnd();
    _channel->addEventListener(SoundChannel::SOUND_COMPLETE, this, [onEnd] { onEnd(); });
}

void SuspendablePlay::stop() {
    if (_channel) _channel->stop();
    _channel.reset();
    _suspended = false;
}

void SuspendablePlay::suspend() {
    if (!_channel || !_channel->playing()) return;
    _channel->stop();
    _suspended = true;
}

void SuspendablePlay::resume() {
    // The position and volume are read before start() runs, because its stop() drops the channel
    // they come from.
    if (_suspended) start(_sound, position(), _channel->volume(), _onEnd);
}

void SuspendablePlay::setVolume(double volume) {
    if (_channel) _channel->setVolume(volume);
}

} // namespace zd
