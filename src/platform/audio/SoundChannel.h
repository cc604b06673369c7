#pragma once

#include "platform/audio/Mixer.h"
#include "platform/time/Timer.h"

namespace zd {

/// One playing of a sound, which stops when its last owner lets go. Its position and its end follow the Clock, so
/// the app behaves the same with no audio device.
class SoundChannel : public EventDispatcher {
public:
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    /// Null when no channel is free. The volume runs from 0 to 1.
    static std::shared_ptr<SoundChannel> play(SoundPtr sound, Milliseconds from = {}, double volume = 1);

    SoundChannel(SoundPtr sound, Milliseconds from, double volume);
    ~SoundChannel() override { stop(); }

    bool playing() const { return _end.running(); }
    Milliseconds position() const;

    double volume() const { return _voice->volume; }
    void setVolume(double volume) { _voice->volume = volume; }

    /// Stops for good, without the event.
    void stop();

private:
    std::shared_ptr<Mixer::Voice> _voice;
    /// Held while the channel is in use.
    std::shared_ptr<const void> _slot;
    Milliseconds _startedAt;
    Milliseconds _stoppedAt{};
    Timer _end;
};

} // namespace zd
