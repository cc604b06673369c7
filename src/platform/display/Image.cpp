/*
 * Turns PNG and JPEG bytes into pixels multiplied by their alpha, saves such pixels as PNG and
 * scales them by averaging. Decoding reads the declared size from the header first, so an
 * oversized or unrecognised picture is refused before the codecs are opened. Saving goes the other
 * way and divides the alpha out, because PNG stores straight colour. Both share one set of codec
 * pointers. Scaling works out for each axis which old pixels a new one covers, sums in floats and
 * rounds only at the end.
 */
#include "platform/display/Image.h"

#include "platform/core/Console.h"
#include "platform/core/LateLibrary.h"
#include "platform/core/Numbers.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <memory>

namespace zd {
namespace {

struct Codecs {
    decltype(&IMG_LoadPNG_RW) loadPng;
    decltype(&IMG_LoadJPG_RW) loadJpg;
    decltype(&IMG_SavePNG) savePng;
};

/// Null if they cannot be had. On a computer SDL_image is opened at the first picture, which is seldom before the
/// first frame: linked, it and the dozen decoders that it brings would add to every launch.
const Codecs* codecs() {
#ifdef __EMSCRIPTEN__
    static const Codecs linked{IMG_LoadPNG_RW, IMG_LoadJPG_RW, IMG_SavePNG};
    return &linked;
#else
    // A static local is initialised once, even with several threads asking, so a failure is
    // remembered too: the message is written once and later calls get null.
    static const std::optional<Codecs> opened = []() -> std::optional<Codecs> {
        try {
            const LateLibrary library("libSDL2_image-2.0.so.0");
            Codecs found{};
            library.find(found.loadPng, "IMG_LoadPNG_RW");
            library.find(found.loadJpg, "IMG_LoadJPG_RW");
            library.find(found.savePng, "IMG_SavePNG");
            return found;
        } catch (const std::exception& error) {
            Console::getInstance().write(std::string("No picture can be read or written: ") + error.what());
            return std::nullopt;
        }
    }();
    return opened ? &*opened : nullptr;
#endif
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

Stream streamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of the surface. A null one, from a failed load, gives no image.
std::optional<Image> imageOf(SDL_Surface* loaded) {
    Surface surface(loaded, SDL_FreeSurface);
    // RGBA32 means the bytes r, g, b, a in memory on any machine, which is the layout of Pixel
    // that the cast below needs.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Image image(surface->w, surface->h);
    Pixel* out = image.data();
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        // Starting from alpha 255 lets one fade set all four channels: a straight (200, 100, 0)
        // with alpha 128 becomes (100, 50, 0, 128).
        out = std::transform(row, row + surface->w, out, [](Pixel straight) {
            return straight.a == 255 ? straight : Pixel{straight.r, straight.g, straight.b, 255}.faded(straight.a);
        });
    }
    return image;
}

// The bytes 01 2C give 300. The cast keeps a byte above 0x7F from being sign-extended. An offset
// beyond the end throws, so callers check the size first.
uint32_t bigEndianAt(std::string_view bytes, size_t offset, size_t length) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

/// Of a chunk that claims more bytes than the file has, SDL_image would go on reading for minutes.
bool hasWholeChunks(std::string_view png) {
    constexpr size_t SIGNATURE = 8, FRAMING = 12;
    // The length check below keeps `at` from passing the end, so the unsigned subtraction cannot
    // wrap; at the start it relies on the caller having seen 24 bytes. A chunk with 13 bytes of
    // data moves `at` by 25.
    for (size_t at = SIGNATURE; png.size() - at >= FRAMING; at += FRAMING + bigEndianAt(png, at, 4)) {
        if (bigEndianAt(png, at, 4) > png.size() - at - FRAMING) return false;
        if (png.substr(at + 4, 4) == "IEND") return true;
    }
    return false;
}

/// The longer side that a file's header declares, read before any memory is spent on the picture.
std::optional<uint32_t> declaredSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG") && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR" && hasWholeChunks(bytes))
        return std::max(bigEndianAt(bytes, 16, 4), bigEndianAt(bytes, 20, 4));
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // A segment's length counts its own two bytes but not the marker's two: a length of 16 at
    // offset 2 leads to 20. Nine bytes must remain for the height and width of a frame header.
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF'; at += 2 + bigEndianAt(bytes, at + 2, 2)) {
        const uint32_t marker = bigEndianAt(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        const bool isTableOrNote =
            marker == 0xC4 || marker == 0xDB || marker == 0xDD || (marker >= 0xE0 && marker < 0xFF);
        if (startsFrame) return std::max(bigEndianAt(bytes, at + 5, 2), bigEndianAt(bytes, at + 7, 2));
        if (!isTableOrNote) break;
    }
    return std::nullopt;
}

/// Where a pixel of a line scaled to a new length lies on the old line: the old pixels that it covers, from `first`
/// on, and the share of the new pixel that each of them makes.
struct Cover {
    int first = 0;
    std::vector<float> shares;
};

// Both lengths must be above zero. From 3 to 2 the step is 1.5: the first new pixel takes old 0
// and 1 with shares 2/3 and 1/3, the second takes 1 and 2 with 1/3 and 2/3.
std::vector<Cover> coversOf(int from, int to) {
    const double step = static_cast<double>(from) / to;
    std::vector<Cover> covers(to);
    for (int i = 0; i < to; ++i) {
        // The limits on `end` and `first` keep floating-point error from leading to an old pixel
        // past the line.
        const double start = i * step, end = std::min((i + 1) * step, static_cast<double>(from));
        Cover& cover = covers[i];
        cover.first = std::min(toInt(start), from - 1);
        for (int old = cover.first; old < end; ++old)
            cover.shares.push_back(static_cast<float>((std::min(end, old + 1.0) - std::max(start, 1.0 * old)) / step));
    }
    return covers;
}

using Channels = std::array<float, 4>;

void addTo(Channels& sum, Pixel pixel, float share) {
    sum[0] += pixel.r * share;
    sum[1] += pixel.g * share;
    sum[2] += pixel.b * share;
    sum[3] += pixel.a * share;
}

void addTo(Channels& sum, const Channels& channels, float share) {
    for (size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += channels[channel] * share;
}

Pixel pixelOf(const Channels& sum) {
    const auto channel = [](float value) { return static_cast<uint8_t>(std::clamp(roundToInt(value), 0, 255)); };
    return {channel(sum[0]), channel(sum[1]), channel(sum[2]), channel(sum[3])};
}

} // namespace

// The casts drop the bits above each channel, so fromArgb can pass its word with the alpha still
// on top.
Pixel Pixel::fromRgb(uint32_t rgb, double alpha) {
    return Pixel{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}.faded(
        std::clamp(roundToInt(alpha * 255), 0, 255));
}

// Rounds to the nearest, but cannot restore what multiplying lost: 200 at alpha 128 was stored as
// 100 and comes back as 199. The limit of 255 catches a channel larger than its alpha.
Pixel Pixel::straight() const {
    if (a == 0 || a == 255) return *this;
    const auto divide = [this](int channel) {
        return static_cast<uint8_t>(std::min(255, (channel * 255 + a / 2) / a));
    };
    return {divide(r), divide(g), divide(b), a};
}

Image::Image(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<size_t>(_width) * _height) {
    if (fill != Pixel{}) std::fill(_pixels.begin(), _pixels.end(), fill);
}

std::optional<Image> Image::decode(std::string_view bytes, int maxSide) {
    const auto side = declaredSide(bytes);
    if (!side || *side > static_cast<uint32_t>(maxSide)) return std::nullopt;
    const Codecs* codec = codecs();
    if (!codec) return std::nullopt;
    const Stream stream = streamOf(bytes);
    // declaredSide accepts only the two signatures, so a first byte exists and is enough to choose
    // the codec.
    return imageOf(bytes.front() == '\xFF' ? codec->loadJpg(stream.get()) : codec->loadPng(stream.get()));
}

bool Image::savePng(const std::string& path) const {
    const Codecs* codec = codecs();
    if (!codec) return false;
    // The surface borrows these pixels without copying them, so the vector is declared first and
    // outlives it.
    std::vector<Pixel> pixels = straightPixels();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32,
                                                             _width * static_cast<int>(sizeof(Pixel)),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && codec->savePng(surface.get(), path.c_str()) == 0;
}

std::vector<Pixel> Image::straightPixels() const {
    std::vector<Pixel> pixels(_pixels.size());
    std::transform(_pixels.begin(), _pixels.end(), pixels.begin(), [](Pixel pixel) { return pixel.straight(); });
    return pixels;
}

Image Image::fittedWithin(int maxWidth, int maxHeight) const {
    if (_width == 0 || _height == 0 || maxWidth <= 0 || maxHeight <= 0) return {};
    // The tighter bound decides: 400 x 300 within 100 x 100 becomes 100 x 75. The lower limit of 1
    // keeps a thin picture from vanishing: 1000 x 2 becomes 100 x 1.
    const double ratio = std::min(static_cast<double>(maxWidth) / _width, static_cast<double>(maxHeight) / _height);
    const int width = std::clamp(roundToInt(_width * ratio), 1, maxWidth);
    const int height = std::clamp(roundToInt(_height * ratio), 1, maxHeight);
    if (width == _width && height == _height) return *this;

    // Across each row first, then down each column of the result: each old pixel is read once.
    const std::vector<Cover> columns = coversOf(_width, width), rows = coversOf(_height, height);
    // New width by old height, starting at zero. Floats between the passes avoid rounding twice.
    std::vector<Channels> across(static_cast<size_t>(width) * _height);
    for (int y = 0; y < _height; ++y) {
        const Pixel* row = data() + static_cast<size_t>(y) * _width;
        for (int x = 0; x < width; ++x) {
            Channels& sum = across[static_cast<size_t>(y) * width + x];
            for (size_t k = 0; k < columns[x].shares.size(); ++k)
                addTo(sum, row[columns[x].first + k], columns[x].shares[k]);
        }
    }
    Image result(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Channels sum{};
            for (size_t k = 0; k < rows[y].shares.size(); ++k)
                addTo(sum, across[(rows[y].first + k) * width + x], rows[y].shares[k]);
            result.at(x, y) = pixelOf(sum);
        }
    return result;
}

} // namespace zd
