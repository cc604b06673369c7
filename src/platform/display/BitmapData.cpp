#include "platform/display/BitmapData.h"

#include "platform/display/ImageCanvas.h"
#include "platform/display/Stage.h"

namespace zd {
namespace {

size_t totalBytes = 0;

} // namespace

BitmapData::BitmapData(Image image) : _width(image.width()), _height(image.height()), _image(std::move(image)) {
    account();
}

BitmapData::BitmapData(int width, int height, Painter painter)
    : _width(width), _height(height), _painter(std::move(painter)) {}

BitmapData::BitmapData(int width, int height, Pixel colour)
    : _width(width), _height(height), _painter([=] { return Image(width, height, colour); }), _flatColour(colour) {}

BitmapData::~BitmapData() {
    totalBytes -= _countedBytes;
}

const Image& BitmapData::image() const {
    if (!_image) {
        _image = _painter();
        account();
    }
    return *_image;
}

void BitmapData::draw(const DisplayObject& source, const Matrix& transform) {
    image();
    _painter = nullptr;
    // A texture of one colour has none of the picture's pixels to bring up to date.
    if (std::exchange(_flatColour, std::nullopt)) _texture.reset();
    // Small things painted over a large picture change little of it, and its texture takes only that part again.
    if (const Rect painted = transform.map(source.contentBounds()).intersected(rect().toRect());
        _texture && !painted.isEmpty())
        _repainted = PixelRect::covering(_repainted ? painted.united(_repainted->toRect()) : painted);
    ImageCanvas canvas(*_image);
    source.drawContent(canvas, transform, 1);
    Stage::getInstance().requestRedraw();
}

void BitmapData::setTexture(std::unique_ptr<Texture> texture) const {
    _texture = std::move(texture);
    _repainted.reset();
    if (_texture && _painter && !_keepsPixels) _image.reset();
}

size_t BitmapData::liveBytes() {
    return totalBytes;
}

void BitmapData::account() const {
    totalBytes += _image->byteCount() - _countedBytes;
    _countedBytes = _image->byteCount();
}

} // namespace zd
