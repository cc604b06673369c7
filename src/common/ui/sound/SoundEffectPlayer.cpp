/*
 * Plays one sound a given number of times, with a timed wait before each play. Setup starts the
 * wait, the timer starts the play, and the end of the play either starts the next wait or reports
 * completion. Deactivating remembers an interrupted wait, while muting forgets it.
 */
#include "common/ui/sound/SoundEffectPlayer.h"

#include "common/tools/CustomEvent.h"
#include "common/tools/MathTools.h"
#include "common/tools/QLLogger.h"
#include "platform/core/Numbers.h"
#include "platform/display/Easing.h"

#include <algorithm>

namespace zd {
namespace {

struct Players : Singleton<Players> {
    int generatedIds = 0;
};

} // namespace

SoundEffectPlayer::SoundEffectPlayer(std::string_view uid)
    : _uid(uid.empty() ? "Sfx." + std::to_string(++Players::getInstance().generatedIds) : uid) {}

void SoundEffectPlayer::setupSoundEffectPlayer(SoundPtr sound, const SoundEffectOptions& options) {
    _sound = std::move(sound);
    _options = options;
    // Both bounds are computed from the argument, which puts swapped ones in order: 5 and 2 become
    // 2 and 5. Negative bounds become zero.
    _options.minDelay = std::max(Seconds(0), std::min(options.minDelay, options.maxDelay));
    _options.maxDelay = std::max({Seconds(0), options.minDelay, options.maxDelay});
    _numLoopsCompleted = 0;
    wait();
}

void SoundEffectPlayer::wait() {
    const Seconds spread = _options.maxDelay - _options.minDelay;
    _delay = _options.minDelay + Seconds(MathTools::randomNumber(0, toInt(spread.count())));
    _delayTimer.startOnce(_delay, [this] { play(); });
}

void SoundEffectPlayer::play() {
    if (_isMuted) return;
    if (!_sound) {
        QLLogger::error(QLError("Tried to play a sound effect but sound is NULL"));
        // A listener may drop this player, so nothing after the event touches its members.
        dispatchEvent(CustomEvent(SOUND_EFFECT_COMPLETE));
        return;
    }
    const bool fades = _numLoopsCompleted == 0 && _options.fadeInDur > Seconds(0);
    if (fades) {
        _fadeStart = Clock::getInstance().now();
        Clock::getInstance().addEventListener(Clock::BEGIN_FRAME, this, &SoundEffectPlayer::fadeIn);
    }
    _play.start(_sound, {}, fades ? 0 : _options.volume, [this] { onPlayEnded(); });
}

void SoundEffectPlayer::fadeIn() {
    Clock& clock = Clock::getInstance();
    // Capped at exactly 1, which the test below relies on to end the fade. One second into a fade
    // of four gives 0.25.
    const double share = std::min(1.0, (clock.now() - _fadeStart) / _options.fadeInDur);
    _play.setVolume(_options.volume * easing::strongIn(share));
    if (share == 1) clock.removeEventListeners(this);
}

void SoundEffectPlayer::onPlayEnded() {
    // With numLoops at 3, the first two ends lead to another wait and the third completes.
    if (++_numLoopsCompleted < _options.numLoops || _options.numLoops == SoundEffectOptions::INFINITE_LOOPS)
        return wait();
    dispatchEvent(CustomEvent(SOUND_EFFECT_COMPLETE));
}

void SoundEffectPlayer::pause() {
    _isPaused = true;
    deactivate();
}

void SoundEffectPlayer::resume() {
    _isPaused = false;
    reactivate();
}

void SoundEffectPlayer::deactivate() {
    _play.suspend();
    // A second call finds the timer stopped, and a plain assignment would then lose the remembered
    // wait.
    _delayWasRunning |= _delayTimer.running();
    _delayTimer.stop();
}

void SoundEffectPlayer::reactivate() {
    if (_isPaused) return;
    // The whole delay runs again, not just what was left of it.
    if (std::exchange(_delayWasRunning, false)) _delayTimer.startOnce(_delay, [this] { play(); });
    _play.resume();
}

void SoundEffectPlayer::mute() {
    _isMuted = true;
    _play.stop();
    _delayTimer.stop();
    _delayWasRunning = false;
}

void SoundEffectPlayer::unmute() {
    if (std::exchange(_isMuted, false) && _sound) wait();
}

void SoundEffectPlayer::clearData() {
    mute();
    _sound.reset();
}

} // namespace zd
