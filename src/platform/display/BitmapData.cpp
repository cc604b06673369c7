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
    _flatColour.reset();
    _texture.reset();
    ImageCanvas canvas(*_image);
    source.drawContent(canvas, transform, 1);
    Stage::getInstance().requestRedraw();
}

void BitmapData::setTexture(std::unique_ptr<Texture> texture) const {
    _texture = std::move(texture);
    if (_texture && _painter) _image.reset();
}

size_t BitmapData::liveBytes() {
    return totalBytes;
}

void BitmapData::account() const {
    totalBytes += _image->byteCount() - _countedBytes;
    _countedBytes = _image->byteCount();
}

} // namespace zd
