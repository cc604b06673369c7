/*
 * Ties the game's sound keys to their assets in one table, which serves both to register them all
 * and to pick the jingle for an accepted word. registerAll has to run before a key can be played.
 */
#include "zendrill/module/screens/GameSounds.h"

#include "common/ui/sound/SoundManager.h"

#include <algorithm>

namespace zd {
namespace {

// The key is what callers play; the sound is the last part of the asset's name.
struct Effect {
    std::string_view key;
    std::string_view sound;
};

/// The five jingles come first, in their order.
constexpr Effect EFFECTS[] = {
    {"Zendrill.SFX_Correct01", "CorrectAnswer1"},
    {"Zendrill.SFX_Correct02", "CorrectAnswer2"},
    {"Zendrill.SFX_Correct03", "CorrectAnswer3"},
    {"Zendrill.SFX_Correct04", "CorrectAnswer4"},
    {"Zendrill.SFX_Correct05", "CorrectAnswer5"},
    {GameSounds::REMOVE_LETTER, "RemoveLetter"},
    {GameSounds::WRONG_ANSWER, "WrongAnswer"},
    {GameSounds::SLIME_SNAP, "SlimeSnap"},
    {GameSounds::GO, "Go"},
    {GameSounds::COUNT_DOWN, "CountDown"},
    {GameSounds::DIAMOND_TILE, "DiamondTileSound"},
    {GameSounds::GOLD_TILE, "GoldTileSound"},
};

/// The word lengths from which the second to the fifth jingle play.
constexpr size_t JINGLE_STEPS[] = {5, 7, 9, 11};

} // namespace

// The index is the number of steps that the length has reached, so the steps must stay in rising
// order. A length of 4 gives index 0 and the first jingle, 5 gives the second, 10 the fourth, and
// 11 or more the fifth.
std::string_view GameSounds::correctFor(size_t wordLength) {
    return EFFECTS[std::upper_bound(std::begin(JINGLE_STEPS), std::end(JINGLE_STEPS), wordLength) - JINGLE_STEPS].key;
}

void GameSounds::registerAll() {
    for (const Effect& effect : EFFECTS)
        SoundManager::getInstance().addToSFXLibrary("assets.zendrill.sounds." + std::string(effect.sound), effect.key);
}

} // namespace zd
