/*
 * Holds the style names that callers hand to a layout box's applyStyle.
 */
#pragma once

#include <string_view>

namespace zd {

/// The names of the styles that a layout box can apply.
struct QLAlignment {
    static constexpr std::string_view ALIGN_LEFT = "qlAlignLeft";
    static constexpr std::string_view ALIGN_RIGHT = "qlAlignRight";
    static constexpr std::string_view ALIGN_CENTRE_HORIZONTAL = "qlAlignCentreHorizontal";
    static constexpr std::string_view JUSTIFY_LEFT = "qlJustifyLeft";

    // The vertical names do not follow the pattern of the horizontal ones: qlTopAlign stands
    // beside qlAlignLeft. A name therefore cannot be put together from a direction and has to be
    // taken from here.
    static constexpr std::string_view ALIGN_TOP = "qlTopAlign";
    static constexpr std::string_view ALIGN_BOTTOM = "qlBottomAlign";
    static constexpr std::string_view ALIGN_CENTRE_VERTICAL = "qlVAlignCentreVertical";
    static constexpr std::string_view JUSTIFY_TOP = "qlJustifyTop";

    static constexpr std::string_view HORIZONTAL = "horizontal";
    static constexpr std::string_view VERTICAL = "vertical";
};

} // namespace zd
