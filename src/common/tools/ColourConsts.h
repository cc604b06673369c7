/*
 * Gives the shared colours as compile-time 24-bit integers. There is no alpha byte, so opacity has
 * to be held elsewhere. In 0x4F2811 red is 0x4F, green 0x28 and blue 0x11.
 */
#pragma once

#include <cstdint>

namespace zd {

/// The shared colours, as 0xRRGGBB.
struct ColourConsts {
    static constexpr uint32_t DEFAULT_COLOUR = 0x000000;
    static constexpr uint32_t BLACK = 0x000000;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t POPUP_BROWN = 0x4F2811;
    static constexpr uint32_t ZD_DARK_GREY = 0x363636;
    static constexpr uint32_t ZD_BUDDY_SCROLL_GREY = 0xCECECE;
    static constexpr uint32_t CORRECT_COLOUR = 0x009900;
    static constexpr uint32_t INCORRECT_COLOUR = 0x990000;
    static constexpr uint32_t MASK_BRIGHT_GREEN = 0x00FF00;
    static constexpr uint32_t KEYBOARD_ALT_TEXT = 0xFACA94;
};

} // namespace zd
