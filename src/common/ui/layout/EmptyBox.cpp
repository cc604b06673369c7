/*
 * Sizes a blank spacer in whole pixels once, then swaps a single filled shape behind it as it is
 * highlighted or not.
 */
#include "common/ui/layout/EmptyBox.h"

#include "platform/core/Numbers.h"
#include "platform/display/Shape.h"

namespace zd {

EmptyBox::EmptyBox(double unscaledWidth, double unscaledHeight, uint32_t backgroundColour)
    : _highlightColour(backgroundColour) {
    // A width of 10.7 at a scale of 1.5 is cut to 10, then becomes 15 pixels.
    const auto toPixels = [this](double unscaled) { return toInt(toInt(unscaled) * scaleAmount()); };
    _area = PixelRect{0, 0, toPixels(unscaledWidth), toPixels(unscaledHeight)}.toRect();
    defaultState();
}

void EmptyBox::clearComponentData() {
    if (_background) removeChild(*_background);
    QLComponent::clearComponentData();
}

void EmptyBox::fill(uint32_t colour) {
    // Without a colour of its own the box never gets a shape.
    if (_highlightColour == NO_BACKGROUND || isCleared()) return;
    if (_background) removeChild(*_background);
    _background = make<Shape>(_area, Pixel::fromArgb(colour));
    addChildAt(_background, 0);
}

} // namespace zd
