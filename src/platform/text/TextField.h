#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace zd {

/// Text in the device font, left-aligned within a fixed width, and as high as its lines. Setting anything to what it
/// already is costs nothing. Its two kinds are HtmlTextField and InputTextField.
class TextField : public InteractiveObject {
public:
    /// The margin, in pixels, between the field's edge and its text.
    static constexpr double GUTTER = 2;

    /// Sets the size in pixels and the colour 0xRRGGBB of the whole text, present and future.
    void setFormat(double size, uint32_t colour);
    /// Unlike `setWidth`, this does not scale the text.
    void setFieldWidth(double width);

    Rect contentBounds() const override { return {0, 0, _width, textHeight() + 2 * GUTTER}; }

protected:
    double size() const { return _size; }
    Pixel colour() const { return Pixel::fromRgb(_colour); }
    double textWidth() const { return std::max(0.0, _width - 2 * GUTTER); }

    virtual double textHeight() const = 0;
    /// The text must be laid out anew.
    virtual void changed() = 0;

private:
    double _size = 12;
    uint32_t _colour = 0;
    double _width = 100;
};

} // namespace zd
