#pragma once

#include "common/ui/sound/SuspendablePlay.h"

namespace zd {

struct SoundEffectOptions {
    static constexpr int INFINITE_LOOPS = -1;

    /// How many times it plays: at least once.
    int numLoops = 1;
    /// The bounds of the wait before each play, which is drawn in whole seconds above the lower one.
    Seconds minDelay{};
    Seconds maxDelay{};
    double volume = 1;
    /// Of the first play only.
    Seconds fadeInDur{};
};

/// Plays one effect, with a wait before each play, so that it never starts inside the call that asked for it.
class SoundEffectPlayer : public EventDispatcher {
public:
    static constexpr std::string_view SOUND_EFFECT_COMPLETE = "SoundEffectPlayer.soundEffectComplete";

    /// Without a uid it gets "Sfx." and a number.
    explicit SoundEffectPlayer(std::string_view uid = {});

    const std::string& uid() const { return _uid; }

    void setupSoundEffectPlayer(SoundPtr sound, const SoundEffectOptions& options = {});

    /// A paused player is not reactivated, only resumed.
    void pause();
    void resume();
    void deactivate();
    void reactivate();
    /// Unmuting starts the sound again from its beginning.
    void mute();
    void unmute();
    void clearData();

private:
    void wait();
    void play();
    void fadeIn();
    void onPlayEnded();

    std::string _uid;
    SoundPtr _sound;
    SoundEffectOptions _options;
    int _numLoopsCompleted = 0;
    SuspendablePlay _play;
    Timer _delayTimer;
    Milliseconds _delay{};
    Milliseconds _fadeStart{};
    bool _delayWasRunning = false;
    bool _isMuted = false;
    bool _isPaused = false;
};

} // namespace zd
