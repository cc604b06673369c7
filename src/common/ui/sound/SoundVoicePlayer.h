#pragma once

#include "common/ui/sound/SuspendablePlay.h"

namespace zd {

/// Plays a list of sounds one after the other, and empties the list when it ends or is stopped.
class SoundVoicePlayer : public EventDispatcher {
public:
    /// A CustomEvent whose body is the player. A list that fails ends in it too.
    static constexpr std::string_view PLAYLIST_COMPLETE = "SoundVoicePlayer.playlistComplete";

    /// A list that is playing is stopped first.
    void addToVocalPlaylist(const SoundPtr& sound);
    void addMultipleToVocalPlaylist(const std::vector<SoundPtr>& sounds);
    size_t playlistArLength() const { return _playlist.size(); }

    void startPlayingVocalPlaylist();
    void stopPlayingVocalPlaylist();
    void deactivate();
    void reactivate();
    void clearData() { stopPlayingVocalPlaylist(); }

private:
    void playEntry(size_t index);
    void startPolling();
    void wrapUp();

    std::vector<SoundPtr> _playlist;
    /// None unless the list is playing.
    std::optional<size_t> _currentIndex;
    SuspendablePlay _play;
    Timer _poll;
};

} // namespace zd
