#pragma once

#include <array>
#include <string_view>

namespace zd {

struct ComboRules {
    /// How many seconds the level takes to drain.
    int length;
    double multi;
};

struct PowerupRules {
    /// How many seconds the tile stays.
    int length;
    /// What the points of a word that holds it are multiplied by.
    int multi;
};

/// What combos and power-up tiles are worth, and the letters of the builds that always play the same games.
struct GameRules {
    static constexpr int NUM_OF_TILES = 15;

    static constexpr std::array<ComboRules, 4> COMBO_RULES{{{10, 1.5}, {8, 2}, {6, 3}, {5, 4}}};
    /// Every fourth power-up is a diamond.
    static constexpr int GOLD_TILES_PER_DIAMOND = 4;
    static constexpr PowerupRules GOLD_TILE_RULES{20, 10};
    static constexpr PowerupRules DIAMOND_TILE_RULES{20, 20};

    static constexpr std::array<std::string_view, 5> LIVE_TV_LETTERS_AR{
        "IHYEPGNWCTOLARS", "GCYEPLIWTSNROAH", "EGSPOHLNCIYRAWT", "TANCROLEWYGPHSI", "NWGPELARISTOHCY"};
    static constexpr std::array<std::string_view, 5> SHOWCASE_LETTERS_AR = LIVE_TV_LETTERS_AR;
};

} // namespace zd
