#pragma once

#include <string_view>

namespace zd {

/// The game screen's sounds, by their keys in the SoundManager.
struct GameSounds {
    static constexpr std::string_view REMOVE_LETTER = "Zendrill.SFX_RemoveLetter";
    static constexpr std::string_view WRONG_ANSWER = "Zendrill.SFX_WrongAnswer";
    static constexpr std::string_view SLIME_SNAP = "Zendrill.SFX_SlimeSnap";
    static constexpr std::string_view GO = "Zendrill.SFX_GO";
    static constexpr std::string_view COUNT_DOWN = "Zendrill.SFX_CountDown";
    static constexpr std::string_view DIAMOND_TILE = "Zendrill.SFX_DiamondTile";
    static constexpr std::string_view GOLD_TILE = "Zendrill.SFX_GoldTile";

    /// The longer the word, the grander the jingle.
    static std::string_view correctFor(size_t wordLength);

    static void registerAll();
};

} // namespace zd
