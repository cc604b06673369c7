#include "platform/host/sdl/SdlTexture.h"

#include "platform/core/Console.h"

#include <SDL.h>

#include <algorithm>

namespace zd {
namespace {

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// With straight alpha, smoothing mixes in the colour of clear pixels, so those at an edge take a neighbour's.
std::vector<Pixel> straightWithoutFringes(const Image& image) {
    std::vector<Pixel> pixels = image.straightPixels();
    const auto at = [&](int x, int y) -> Pixel& { return pixels[static_cast<size_t>(y) * image.width() + x]; };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel shown = at(x, y);
            if (shown.a == 0) continue;
            for (int nearY = std::max(y - 1, 0); nearY < std::min(y + 2, image.height()); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX < std::min(x + 2, image.width()); ++nearX)
                    if (at(nearX, nearY).a == 0) at(nearX, nearY) = {shown.r, shown.g, shown.b, 0};
        }
    }
    return pixels;
}

bool isOpaque(const Image& image) {
    const Pixel* end = image.data() + static_cast<size_t>(image.width()) * image.height();
    return std::all_of(image.data(), end, [](Pixel pixel) { return pixel.a == 255; });
}

} // namespace

const SdlTexture& SdlTexture::of(const BitmapData& bitmap, const std::shared_ptr<SDL_Renderer>& renderer) {
    const auto* present = dynamic_cast<const SdlTexture*>(bitmap.texture());
    if (present && present->_renderer.lock() == renderer) return *present;
    if (const auto colour = bitmap.flatColour())
        bitmap.setTexture(std::make_unique<SdlTexture>(Image(1, 1, *colour), renderer));
    else
        bitmap.setTexture(std::make_unique<SdlTexture>(bitmap.image(), renderer));
    return static_cast<const SdlTexture&>(*bitmap.texture());
}

SdlTexture::SdlTexture(const Image& image, const std::shared_ptr<SDL_Renderer>& renderer)
    : _renderer(renderer),
      _handle(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(),
                                image.height())),
      _opaque(isOpaque(image)) {
    if (!_handle) {
        Console::getInstance().write(std::string("A picture cannot be shown: ") + SDL_GetError());
        return;
    }
    _premultiplied = SDL_SetTextureBlendMode(_handle, premultipliedBlending()) == 0;
    SDL_SetTextureScaleMode(_handle, SDL_ScaleModeLinear);
    SDL_UpdateTexture(_handle, nullptr, _premultiplied ? image.data() : straightWithoutFringes(image).data(),
                      image.width() * static_cast<int>(sizeof(Pixel)));
}

SdlTexture::~SdlTexture() {
    if (_handle && !_renderer.expired()) SDL_DestroyTexture(_handle);
}

Pixel SdlTexture::prepare(Pixel tint) const {
    const SDL_BlendMode blending = _premultiplied ? premultipliedBlending() : SDL_BLENDMODE_BLEND;
    // Not blending a background saves much of a frame's cost where there is no graphics card.
    SDL_SetTextureBlendMode(_handle, _opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : blending);
    return _premultiplied ? tint : tint.straight();
}

} // namespace zd
