#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// A colour whose channels are already multiplied by its alpha, so that smoothing never darkens an edge.
struct alignas(uint32_t) Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// From 0xRRGGBB and an alpha of 0 to 1.
    static Pixel fromRgb(uint32_t rgb, double alpha = 1);
    /// From 0xAARRGGBB.
    static Pixel fromArgb(uint32_t argb) { return fromRgb(argb, (argb >> 24) / 255.0); }

    /// This colour at `opacity` / 255 of its strength.
    Pixel faded(unsigned opacity) const {
        // Two channels are multiplied at once, each in a half of a word, and divided by 255 to the nearest.
        constexpr uint32_t HALVES = 0x00FF00FF;
        const auto fade = [opacity](uint32_t channels) {
            const uint32_t product = (channels & HALVES) * opacity + 0x00800080;
            return (product + (product >> 8 & HALVES)) >> 8 & HALVES;
        };
        return fromWord(fade(word()) | fade(word() >> 8) << 8);
    }

    /// This colour laid over another.
    Pixel over(Pixel below) const { return fromWord(word() + below.faded(255 - a).word()); }

    /// This colour with the alpha divided out again.
    Pixel straight() const;

    /// All four channels as they lie in memory, for working on them at once.
    uint32_t word() const {
        uint32_t word;
        std::memcpy(&word, this, sizeof word);
        return word;
    }

    static Pixel fromWord(uint32_t word) {
        Pixel pixel;
        std::memcpy(static_cast<void*>(&pixel), &word, sizeof word);
        return pixel;
    }

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file. None when it is neither, or says that a side is longer than `maxSide`.
    static std::optional<Image> decode(std::string_view bytes, int maxSide);
    /// False when the file could not be written.
    bool savePng(const std::string& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    size_t byteCount() const { return _pixels.size() * sizeof(Pixel); }

    Pixel& at(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    Pixel at(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    Pixel* data() { return _pixels.data(); }
    const Pixel* data() const { return _pixels.data(); }

    /// A copy with the alpha divided out again, for files and renderers that want it so.
    std::vector<Pixel> straightPixels() const;

    bool operator==(const Image&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace zd
