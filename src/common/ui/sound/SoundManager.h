#pragma once

#include "common/ui/sound/SoundEffectPlayer.h"
#include "common/ui/sound/SoundVoicePlayer.h"

#include <map>

namespace zd {

/// The sound service of both cores: effects that are registered once and played by key, and one voice playlist.
class SoundManager : public EventDispatcher, public Singleton<SoundManager> {
public:
    static constexpr std::string_view VOCAL_PLAYLIST_COMPLETE = "SoundManager.vocalPlaylistComplete";

    /// The first registration of a key stays.
    void addToSFXLibrary(std::string_view linkageName, std::string_view key);

    /// A uid names the player, for the three operations below, and reuses the one that has it.
    void playSFX(std::string_view key, std::string_view uid = {}, const SoundEffectOptions& options = {});
    void stopAndClearSFX(std::string_view uid);
    void pauseSFX(std::string_view uid);
    void resumeSFX(std::string_view uid);

    /// While paused, deactivating and reactivating change nothing.
    void deactivate();
    void reactivate();
    void pause();
    void resume();

    /// The voice playlist is never muted.
    void muteSoundEffects();
    void unmuteSoundEffects();
    void toggleSoundEffects() { _soundEffectsAreMuted ? unmuteSoundEffects() : muteSoundEffects(); }
    bool soundEffectsAreMuted() const { return _soundEffectsAreMuted; }

    void addToVocalPlaylist(const SoundPtr& sound) { _voicePlayer.addToVocalPlaylist(sound); }
    void addMultipleToVocalPlaylist(const std::vector<SoundPtr>& sounds) {
        _voicePlayer.addMultipleToVocalPlaylist(sounds);
    }
    void startPlayingVocalPlaylist() { _voicePlayer.startPlayingVocalPlaylist(); }
    void stopPlayingVocalPlaylist() { _voicePlayer.stopPlayingVocalPlaylist(); }
    size_t vocalPlaylistLength() const { return _voicePlayer.playlistArLength(); }

    /// Stops the playlist and every effect. The library and the flags stay.
    void clearSoundManager();
    void clearAllSoundEffectPlayers();

private:
    friend Singleton;
    SoundManager();

    SoundEffectPlayer* findPlayer(std::string_view uid) const;
    void tellPlayers(void (SoundEffectPlayer::*operation)());

    std::map<std::string, SoundPtr, std::less<>> _library;
    std::vector<std::shared_ptr<SoundEffectPlayer>> _effectPlayers;
    SoundVoicePlayer _voicePlayer;
    bool _isPaused = false;
    bool _soundEffectsAreMuted = false;
};

} // namespace zd
