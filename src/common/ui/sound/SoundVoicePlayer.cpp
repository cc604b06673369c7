/*
 * Plays a list of voice sounds one after another, using a repeating poll to notice when an entry
 * is nearly over. The current index is set only during a run, and completion is reported after the
 * list has been emptied.
 */
#include "common/ui/sound/SoundVoicePlayer.h"

#include "common/tools/CustomEvent.h"
#include "common/tools/QLLogger.h"

#include <cmath>

namespace zd {
namespace {

// Starting past zero leaves position 0 free to mark a play that never began.
constexpr Milliseconds START_POSITION{1};
constexpr Milliseconds MAX_POLL_INTERVAL{500};
/// An entry with no more than this left counts as over.
constexpr Milliseconds END_MARGIN{100};

} // namespace

void SoundVoicePlayer::addToVocalPlaylist(const SoundPtr& sound) {
    if (!sound) return QLLogger::error(QLError("soundToPlay is NULL"), {{"soundToPlay", nullptr}});
    // Adding during a run discards the old list without reporting completion, and the new one must
    // be started again.
    if (_currentIndex) stopPlayingVocalPlaylist();
    _playlist.push_back(sound);
}

void SoundVoicePlayer::addMultipleToVocalPlaylist(const std::vector<SoundPtr>& sounds) {
    for (const SoundPtr& sound : sounds) addToVocalPlaylist(sound);
}

void SoundVoicePlayer::startPlayingVocalPlaylist() {
    if (_playlist.empty()) QLLogger::error(QLError("Tried to play a sound but _playlistAr is NULL"));
    playEntry(0);
}

void SoundVoicePlayer::playEntry(size_t index) {
    if (index >= _playlist.size()) return wrapUp();
    _currentIndex = index;
    startPolling();
    // The poll finds the end of an entry. Ending at the very start means that no channel was free.
    _play.start(_playlist[index], START_POSITION, 1, [this] {
        if (_play.position() == Milliseconds(0)) wrapUp();
    });
}

void SoundVoicePlayer::startPolling() {
    const Milliseconds length = _playlist[*_currentIndex]->length();
    // An entry of 2000 ms is polled every 500 ms and counts as over from 1900; one of 300 ms is
    // polled every 300 ms.
    _poll.startRepeating(std::min(MAX_POLL_INTERVAL, Milliseconds(std::floor(length.count()))), [this, length] {
        if (_play.position() >= length - END_MARGIN) playEntry(*_currentIndex + 1);
    });
}

void SoundVoicePlayer::stopPlayingVocalPlaylist() {
    _play.stop();
    _poll.stop();
    _currentIndex.reset();
    _playlist.clear();
}

void SoundVoicePlayer::wrapUp() {
    // Emptied before the event, so that a listener can fill and start a new list.
    stopPlayingVocalPlaylist();
    dispatchEvent(CustomEvent(PLAYLIST_COMPLETE, this));
}

void SoundVoicePlayer::deactivate() {
    _play.suspend();
    _poll.stop();
}

void SoundVoicePlayer::reactivate() {
    if (_currentIndex && !_poll.running()) startPolling();
    _play.resume();
}

} // namespace zd
