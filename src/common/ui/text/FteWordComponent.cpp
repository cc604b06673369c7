/*
 * Shows one word through a set of bitmaps, one for each state that has a colour, and changes state
 * by swapping them. The word is measured once, on construction, which fixes both the room it takes
 * in a layout and the area its bitmaps cover. All bitmaps share that area, so a change of state
 * does not move or resize the word.
 */
#include "common/ui/text/FteWordComponent.h"

#include "common/ui/text/FontConsts.h"
#include "platform/core/Numbers.h"
#include "platform/display/ImageCanvas.h"
#include "platform/display/InputEvents.h"

namespace zd {
namespace {

// `size` is already scaled, so just the fixed 5 needs the scale. At size 20 and scale 1 the
// results are {1, 16}, {1, 20} and, for other fonts, {2, 19}.
Point originFor(std::string_view font, double size, double scale) {
    if (font == FontConsts::CFF_SECRET_ADMIRER) return {size / 20, size - size / 5};
    if (font == FontConsts::CFF_APPLE_CHANCERY) return {size / 20, size - size / 4 + 5 * scale};
    return {size / 10, size - size / 20};
}

} // namespace

// Fields are initialised in the order of their declaration, and `_line` and `_origin` both use
// `_size`, so it must stay declared before them.
FteWordComponent::FteWordComponent(std::string_view text, std::string_view font, double size,
                                   const WordOptions& options)
    : _text(text),
      _options(options),
      _size(size * scaleAmount()),
      _line(options.passwordProtected ? "*" : text,
            {.face = FontLibrary::getInstance().find(font).value_or(Face::Letters),
             .size = _size,
             .bold = options.bold,
             .italic = options.italic}),
      _origin(originFor(font, _size, scaleAmount())) {
    // At size 20, an underlined word 30 wide and 24 high gets a box of 30 + 5 + 4 = 39 by 24 + 8 =
    // 32.
    const double contentWidth = _line.width() + (options.underLine ? _size / 4 : 0);
    // Cutting the width would take up to a third of the gap between small words.
    _box = {0, 0, toInt(std::ceil(contentWidth + _size / 5)), toInt(_line.height() + _size / 2.5)};
    // Ink outside the box enlarges the bitmaps but not contentBounds(), so it takes no room from
    // the neighbours.
    _painted = PixelRect::covering(_box.toRect().united(_line.inkAt(_origin)));
    addChild(_display)->setXY(_painted.toRect().topLeft());

    // Painting copies the measurements above, so it has to follow them.
    setTextColor(options.color);
    if (options.highlightColor != NO_COLOUR)
        _highlightBitmap = paint(options.color, Pixel::fromArgb(options.highlightColor));

    addEventListener(PointerEvent::CLICK, this, &FteWordComponent::onClick);
    setButtonMode(!options.sound.empty());
}

void FteWordComponent::setWordStateColours(uint32_t wrongColor, uint32_t rightColor) {
    if (wrongColor != NO_COLOUR) createWrong(wrongColor);
    if (rightColor != NO_COLOUR) createRight(rightColor);
}

void FteWordComponent::setTextColor(uint32_t colour) {
    // Just the default bitmap is underlined; the other states show the word without its line.
    _defaultBitmap = paint(colour, {}, _options.underLine);
    defaultState();
}

void FteWordComponent::drawContent(Canvas& canvas, const Matrix& transform, double alpha) const {
    // Centring leaves words on half pixels, where smoothing would blur them.
    const bool onlyMoves = transform == Matrix::translation(transform.tx, transform.ty);
    // A word moved to x = 10.4 is drawn at 10. Under scaling or rotation the transform is used as
    // it is.
    const Matrix onWholePixels = Matrix::translation(roundToInt(transform.tx), roundToInt(transform.ty));
    QLComponent::drawContent(canvas, onlyMoves ? onWholePixels : transform, alpha);
}

BitmapDataPtr FteWordComponent::paint(uint32_t colour, Pixel background, bool underlined) const {
    // A width of 0 stands for no underline, and the painter then skips it.
    const Rect underline{0, std::round(_line.height()), underlined ? _line.width() + _size / 4 : 0, 1};
    // The bitmap may outlive the word, so its painter takes copies.
    auto painter = [background, underline, underlineColour = Pixel::fromRgb(_options.color),
                    ink = Pixel::fromRgb(colour, _options.alpha), line = _line, origin = _origin, box = _box,
                    area = _painted] {
        Image image(area.width, area.height);
        // Moves the word's coordinates onto the image: if the area begins at x = -2, the word's 0
        // falls on pixel 2.
        const Matrix toImage = Matrix::translation(-area.x, -area.y);
        ImageCanvas canvas(image);
        if (background.a > 0) canvas.fillRect(box.toRect(), background, toImage);
        line.draw(image, toImage.map(origin), ink);
        if (!underline.isEmpty()) canvas.fillRect(underline, underlineColour, toImage);
        return image;
    };
    return std::make_shared<BitmapData>(_painted.width, _painted.height, std::move(painter));
}

void FteWordComponent::show(const BitmapDataPtr& bitmap) {
    if (bitmap) _display->setBitmapData(bitmap);
}

void FteWordComponent::onClick() {
    // A locked word asks for no sound but still reports the click, so its listeners must check the
    // lock themselves if it matters to them.
    if (!_options.sound.empty() && !locked() && !isCleared()) sendCustomEvent(PLAY_WORD_REQUESTED, _options.sound);
    sendEvent(WORD_CLICKED);
}

} // namespace zd
