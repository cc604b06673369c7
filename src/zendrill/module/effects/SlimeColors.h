#pragma once

#include <array>
#include <string_view>

namespace zd {

/// One colour of slime: the sequence names of its puddle, drops and strand, and the art that each is ripped from.
struct SlimeColor {
    std::string_view color;
    std::string_view splatBase;
    /// Also the name by which a tile knows its colour.
    std::string_view splatDrops;
    std::string_view strechySplat;
    std::string_view puddleArt;
    std::string_view dropsArt;
    std::string_view strandArt;
};

inline constexpr std::array<SlimeColor, 3> SPLAT_COLOR_ARRAY{{
    {"green", "splatBaseGreen", "splatDropsGreen", "stretchySplatGreen", "assets.zendrill.SplatBase",
     "assets.zendrill.Splats", "assets.zendrill.SplatStretch"},
    {"yellow", "splatBaseYellow", "splatDropsYellow", "stretchySplatYellow", "assets.zendrill.SplatBase2",
     "assets.zendrill.Splats2", "assets.zendrill.SplatStretch2"},
    {"pink", "splatBasePink", "splatDropsPink", "stretchySplatPink", "assets.zendrill.SplatBase3",
     "assets.zendrill.Splats3", "assets.zendrill.SplatStretch3"},
}};

} // namespace zd
