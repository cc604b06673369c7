#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Image.h"

#include <functional>
#include <memory>

namespace zd {

class DisplayObject;

/// A renderer's own copy of a BitmapData's pixels.
class Texture {
public:
    virtual ~Texture() = default;
};

/// A picture of a fixed size, shared by every Bitmap that shows it. It may put off painting until it is first shown.
class BitmapData {
public:
    /// Gives an Image of the promised size, the same one every time.
    using Painter = std::function<Image()>;

    explicit BitmapData(Image image);
    BitmapData(int width, int height, Painter painter);
    /// All of one colour.
    BitmapData(int width, int height, Pixel colour);
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;
    ~BitmapData();

    int width() const { return _width; }
    int height() const { return _height; }
    PixelRect rect() const { return {0, 0, _width, _height}; }

    /// Whether showing it now would cost no painting.
    bool isPainted() const { return !_painter || _image || _texture; }
    const Image& image() const;
    /// Set for a picture made of one colour, which a renderer can show without its pixels.
    std::optional<Pixel> flatColour() const { return _flatColour; }

    /// Paints an object and its children over the picture. The object's own position, scale and alpha play no part.
    void draw(const DisplayObject& source, const Matrix& transform = {});

    /// For the renderer. Once it has a texture, pixels that could be painted again are not kept as well, unless asked.
    Texture* texture() const { return _texture.get(); }
    /// For a picture that is painted into others time and again.
    void keepPixels() const { _keepsPixels = true; }
    void setTexture(std::unique_ptr<Texture> texture) const;
    /// For the renderer: the part painted over since its texture was made or last brought up to date, which it then
    /// takes on itself. None when the texture shows the picture as it is.
    std::optional<PixelRect> takeRepainted() const { return std::exchange(_repainted, std::nullopt); }

    /// The size of all the pictures that have been painted and are alive.
    static size_t liveBytes();

private:
    void account() const;

    int _width;
    int _height;
    Painter _painter;
    std::optional<Pixel> _flatColour;
    mutable std::optional<Image> _image;
    mutable std::unique_ptr<Texture> _texture;
    mutable std::optional<PixelRect> _repainted;
    mutable bool _keepsPixels = false;
    mutable size_t _countedBytes = 0;
};

using BitmapDataPtr = std::shared_ptr<const BitmapData>;

} // namespace zd
