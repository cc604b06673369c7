#pragma once

#include "common/ui/base/QLComponent.h"

namespace zd {

/// A spacer of a fixed size. One that is given a colour takes up room on the display too, and shows the colour
/// while it is highlighted.
class EmptyBox : public QLComponent {
public:
    static constexpr uint32_t NO_BACKGROUND = 0xFFFFFFFF;

    /// The size is cut to whole design units. The colour is 0xAARRGGBB.
    EmptyBox(double unscaledWidth, double unscaledHeight, uint32_t backgroundColour = NO_BACKGROUND);

    double width() const override { return _area.width; }
    double height() const override { return _area.height; }

    void highlightState() { fill(_highlightColour); }
    void defaultState() { fill(DEFAULT_FILL); }

    void clearComponentData() override;

private:
    static constexpr uint32_t DEFAULT_FILL = 0x01000000;

    void fill(uint32_t colour);

    Rect _area;
    uint32_t _highlightColour;
    std::shared_ptr<DisplayObject> _background;
};

} // namespace zd
