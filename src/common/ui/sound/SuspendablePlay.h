#pragma once

#include "platform/audio/SoundChannel.h"

namespace zd {

/// One playing of a sound that can be suspended and later go on from where it was. Suspending while suspended, or
/// resuming while it plays, does nothing.
class SuspendablePlay : public Object {
public:
    /// `onEnd` is called when the sound has played out, or at once when no channel is free.
    void start(SoundPtr sound, Milliseconds from, double volume, std::function<void()> onEnd);
    void stop();
    void suspend();
    void resume();

    void setVolume(double volume);
    Milliseconds position() const { return _channel ? _channel->position() : Milliseconds(0); }

private:
    SoundPtr _sound;
    std::shared_ptr<SoundChannel> _channel;
    std::function<void()> _onEnd;
    bool _suspended = false;
};

} // namespace zd
