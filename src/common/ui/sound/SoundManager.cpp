/*
 * Registers sounds by key and plays them through effect players found by uid, which are made on
 * demand and dropped once they complete. Voice sounds go to a single playlist player, whose
 * completion is passed on as an event of the manager. Muting reaches only the effects, while
 * pausing covers both.
 */
#include "common/ui/sound/SoundManager.h"

#include "common/tools/QLLogger.h"

namespace zd {

SoundManager::SoundManager() {
    _voicePlayer.addEventListener(SoundVoicePlayer::PLAYLIST_COMPLETE, this,
                                  [this] { dispatchEvent(Event::bubbling(VOCAL_PLAYLIST_COMPLETE)); });
}

void SoundManager::addToSFXLibrary(std::string_view linkageName, std::string_view key) {
    if (_library.count(key) == 0) _library.emplace(key, Sound::named(linkageName));
}

void SoundManager::playSFX(std::string_view key, std::string_view uid, const SoundEffectOptions& options) {
    // The request is dropped, not kept, so unmuting will not play it.
    if (_soundEffectsAreMuted) return;
    const auto entry = _library.find(key);
    if (entry == _library.end())
        return QLLogger::warning("Tried to play a sound effect but the key isn't in _sfxLibrary - " + std::string(key));

    // An empty uid matches no player, since each one gets a generated name instead, so such
    // effects can overlap.
    SoundEffectPlayer* player = findPlayer(uid);
    if (!player) {
        player = _effectPlayers.emplace_back(make<SoundEffectPlayer>(uid)).get();
        // Added only when the player is made, so a reused one does not report twice. The plain
        // pointer keeps the player from owning itself through its listener.
        player->addEventListener(SoundEffectPlayer::SOUND_EFFECT_COMPLETE, this,
                                 [this, player] { stopAndClearSFX(player->uid()); });
    }
    player->setupSoundEffectPlayer(entry->second, options);
}

SoundEffectPlayer* SoundManager::findPlayer(std::string_view uid) const {
    for (const auto& player : _effectPlayers)
        if (player->uid() == uid) return player.get();
    return nullptr;
}

void SoundManager::tellPlayers(void (SoundEffectPlayer::*operation)()) {
    // The copy keeps the loop and the players valid if an operation leads to one being removed
    // from the list.
    for (const auto& player : std::vector(_effectPlayers)) (*player.*operation)();
}

void SoundManager::stopAndClearSFX(std::string_view uid) {
    SoundEffectPlayer* player = findPlayer(uid);
    if (!player) return;
    player->clearData();
    // The uid may be a view of the player's own string, as in the completion listener, so it must
    // not be read after this.
    std::erase(_effectPlayers, share(player));
}

void SoundManager::pauseSFX(std::string_view uid) {
    if (SoundEffectPlayer* player = findPlayer(uid)) player->pause();
}

void SoundManager::resumeSFX(std::string_view uid) {
    if (SoundEffectPlayer* player = findPlayer(uid)) return player->resume();
    QLLogger::warning("Tried to resume sfx with invalid uid. - " + std::string(uid));
}

void SoundManager::deactivate() {
    if (_isPaused) return;
    _voicePlayer.deactivate();
    tellPlayers(&SoundEffectPlayer::deactivate);
}

void SoundManager::reactivate() {
    if (_isPaused) return;
    _voicePlayer.reactivate();
    if (!_soundEffectsAreMuted) tellPlayers(&SoundEffectPlayer::reactivate);
}

void SoundManager::pause() {
    // Comes before the flag is set, because deactivate returns early once it is. For the same
    // reason resume clears the flag first.
    deactivate();
    _isPaused = true;
}

void SoundManager::resume() {
    _isPaused = false;
    reactivate();
}

void SoundManager::muteSoundEffects() {
    _soundEffectsAreMuted = true;
    tellPlayers(&SoundEffectPlayer::mute);
}

void SoundManager::unmuteSoundEffects() {
    _soundEffectsAreMuted = false;
    tellPlayers(&SoundEffectPlayer::unmute);
}

void SoundManager::clearSoundManager() {
    _voicePlayer.clearData();
    clearAllSoundEffectPlayers();
}

void SoundManager::clearAllSoundEffectPlayers() {
    tellPlayers(&SoundEffectPlayer::clearData);
    _effectPlayers.clear();
}

} // namespace zd
