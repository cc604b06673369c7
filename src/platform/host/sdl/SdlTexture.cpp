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

bool isOpaque(const Image& image) {
    const Pixel* end = image.data() + static_cast<size_t>(image.width()) * image.height();
    return std::all_of(image.data(), end, [](Pixel pixel) { return pixel.a == 255; });
}

/// With straight alpha, smoothing mixes in the colour of clear pixels, so those at an edge take a neighbour's: the last
/// shown one of the eight, in reading order.
void takeNeighboursColours(Pixel* pixels, int width, int height) {
    const auto at = [&](int x, int y) -> Pixel& { return pixels[static_cast<size_t>(y) * width + x]; };
    // For each pixel, whether it or one beside it in its row is shown, with a row of none above and below: a clear
    // pixel with none such above, below or in its own row has nothing to take, which rules out most of them at once.
    const size_t stride = static_cast<size_t>(width) + 2;
    std::vector<uint8_t> beside(stride * (height + 2));
    std::vector<uint8_t> shown(stride);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) shown[x + 1] = at(x, y).a != 0;
        uint8_t* row = &beside[(y + 1) * stride];
        for (int x = 0; x < width; ++x) row[x] = shown[x] | shown[x + 1] | shown[x + 2];
    }
    constexpr std::pair<int, int> LAST_FIRST[] = {{1, 1}, {0, 1}, {-1, 1}, {1, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}};
    for (int y = 0; y < height; ++y) {
        const uint8_t* above = &beside[y * stride];
        const uint8_t* same = above + stride;
        const uint8_t* below = same + stride;
        for (int x = 0; x < width; ++x) {
            Pixel& clear = at(x, y);
            if (clear.a != 0 || !(above[x] | same[x] | below[x])) continue;
            for (const auto& [acrossBy, downBy] : LAST_FIRST) {
                const int nearX = x + acrossBy, nearY = y + downBy;
                if (nearX < 0 || nearX >= width || nearY < 0 || nearY >= height || at(nearX, nearY).a == 0) continue;
                const Pixel shown = at(nearX, nearY);
                clear = {shown.r, shown.g, shown.b, 0};
                break;
            }
        }
    }
}

/// For a renderer that blends only straight alpha, with red and blue changed round for a texture in the window's order.
void writeStraight(const Pixel* from, const Pixel* end, bool opaque, bool windowOrder, Pixel* to) {
    const auto reordered = [](Pixel pixel) {
        const uint32_t word = pixel.word();
        return Pixel::fromWord((word & 0xFF00FF00) | (word & 0xFF) << 16 | (word >> 16 & 0xFF));
    };
    // Without a choice inside, the copy goes several pixels at a time.
    if (windowOrder)
        std::transform(from, end, to, reordered);
    else
        std::copy(from, end, to);
    if (opaque) return;
    // Only the pixels at the edges of a shape are partly clear, so they are put right afterwards, one by one.
    for (; from != end; ++from, ++to)
        if (from->a != 255 && from->a != 0) *to = windowOrder ? reordered(from->straight()) : from->straight();
}

void writeStraight(const Image& image, bool opaque, bool windowOrder, Pixel* to) {
    writeStraight(image.data(), image.data() + static_cast<size_t>(image.width()) * image.height(), opaque, windowOrder,
                  to);
}

/// The software renderer copies a picture in the window's own format as it is, and blends one in that order with
/// alpha by its quickest means; any other it converts pixel by pixel whenever it draws it. Its windows hold red,
/// green and blue in that order on all but rare displays.
uint32_t formatFor(bool software, bool opaque) {
    if (!software) return SDL_PIXELFORMAT_RGBA32;
    return opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

/// The software renderer keeps a texture's pixels in memory of its own, which it lends out to be written in place;
/// any other renderer would keep a second copy of a texture that can be lent.
SDL_Texture* createTexture(SDL_Renderer* renderer, const Image& image, bool opaque) {
    const bool software = rendersInSoftware(renderer);
    return SDL_CreateTexture(renderer, formatFor(software, opaque),
                             software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, image.width(),
                             image.height());
}

} // namespace

bool rendersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

const SdlTexture& SdlTexture::of(const BitmapData& bitmap, const std::shared_ptr<SDL_Renderer>& renderer) {
    const auto* present = dynamic_cast<const SdlTexture*>(bitmap.texture());
    const std::optional<PixelRect> repainted = bitmap.takeRepainted();
    if (present && present->_renderer.lock() == renderer && (!repainted || present->update(bitmap.image(), *repainted)))
        return *present;
    if (const auto colour = bitmap.flatColour())
        bitmap.setTexture(std::make_unique<SdlTexture>(Image(1, 1, *colour), renderer));
    else
        bitmap.setTexture(std::make_unique<SdlTexture>(bitmap.image(), renderer));
    return static_cast<const SdlTexture&>(*bitmap.texture());
}

SdlTexture::SdlTexture(const Image& image, const std::shared_ptr<SDL_Renderer>& renderer)
    : _renderer(renderer), _opaque(isOpaque(image)), _handle(createTexture(renderer.get(), image, _opaque)) {
    if (!_handle) {
        Console::getInstance().write(std::string("A picture cannot be shown: ") + SDL_GetError());
        return;
    }
    _premultiplied = SDL_SetTextureBlendMode(_handle, premultipliedBlending()) == 0;
    SDL_SetTextureScaleMode(_handle, SDL_ScaleModeLinear);
    const int pitch = image.width() * static_cast<int>(sizeof(Pixel));
    if (_premultiplied) {
        SDL_UpdateTexture(_handle, nullptr, image.data(), pitch);
    } else {
        uint32_t format = 0;
        SDL_QueryTexture(_handle, &format, nullptr, nullptr, nullptr);
        _windowOrder = format != SDL_PIXELFORMAT_RGBA32;
        void* lent = nullptr;
        int lentPitch = 0;
        // Written in place, a picture as large as the screen costs no copy of its own. Most pictures are only ever
        // shown as they are, so their edges are readied for smoothing when one is first drawn otherwise.
        if (SDL_LockTexture(_handle, nullptr, &lent, &lentPitch) == 0 && lentPitch == pitch) {
            writeStraight(image, _opaque, _windowOrder, static_cast<Pixel*>(lent));
            SDL_UnlockTexture(_handle);
            _edgesToReady = !_opaque;
            return;
        }
        if (lent) SDL_UnlockTexture(_handle);
        std::vector<Pixel> pixels(static_cast<size_t>(image.width()) * image.height());
        writeStraight(image, _opaque, _windowOrder, pixels.data());
        if (!_opaque) takeNeighboursColours(pixels.data(), image.width(), image.height());
        SDL_UpdateTexture(_handle, nullptr, pixels.data(), pitch);
    }
}

void SdlTexture::readyForSmoothing() const {
    if (!_edgesToReady) return;
    _edgesToReady = false;
    int width = 0, height = 0;
    SDL_QueryTexture(_handle, nullptr, nullptr, &width, &height);
    void* lent = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_handle, nullptr, &lent, &pitch) != 0) return;
    if (pitch == width * static_cast<int>(sizeof(Pixel)))
        takeNeighboursColours(static_cast<Pixel*>(lent), width, height);
    SDL_UnlockTexture(_handle);
}

bool SdlTexture::update(const Image& image, const PixelRect& area) const {
    if (!_handle) return false;
    const SDL_Rect part{area.x, area.y, area.width, area.height};
    const Pixel* first = image.data() + static_cast<size_t>(area.y) * image.width() + area.x;
    const int pitch = image.width() * static_cast<int>(sizeof(Pixel));
    if (_premultiplied) return SDL_UpdateTexture(_handle, &part, first, pitch) == 0;

    void* lent = nullptr;
    int lentPitch = 0;
    if (SDL_LockTexture(_handle, &part, &lent, &lentPitch) != 0) return false;
    // Smoothing readies the edges of lent pixels only where their rows follow each other.
    if (lentPitch != pitch) {
        SDL_UnlockTexture(_handle);
        return false;
    }
    for (int row = 0; row < area.height; ++row) {
        const Pixel* from = first + static_cast<size_t>(row) * image.width();
        writeStraight(from, from + area.width, _opaque, _windowOrder,
                      reinterpret_cast<Pixel*>(static_cast<char*>(lent) + static_cast<size_t>(row) * lentPitch));
    }
    SDL_UnlockTexture(_handle);
    // The part's clear pixels have lost the colours that smoothing wants, and taking them again is the same for all.
    _edgesToReady = !_opaque;
    return true;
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
