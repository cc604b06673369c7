#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

    /// A copy scaled, keeping its shape, to the largest size within the bounds; one of that size already is copied as
    /// it is. Each new pixel is the average of the part of this picture that it covers, so that fine detail reduced
    /// becomes its shade rather than a scatter of the pixels that happen to be picked.
    Image fittedWithin(int maxWidth, int maxHeight) const;

    bool operator==(const Image&) const = default;

private:
    /// Takes memory that the system has already cleared, and leaves it as it is, since a clear pixel is all zeros. The
    /// pages of a large picture are then cleared as they are first painted, by the threads that paint them, rather
    /// than all at once before painting starts. It suits only pixels that are never resized.
    template <class T>
    struct ClearedMemory {
        using value_type = T;

        ClearedMemory() = default;
        template <class U>
        ClearedMemory(const ClearedMemory<U>&) {}

        T* allocate(size_t count) {
            if (void* memory = std::calloc(count, sizeof(T))) return static_cast<T*>(memory);
            throw std::bad_alloc();
        }
        void deallocate(T* memory, size_t) { std::free(memory); }

        template <class U>
        void construct(U*) {}
        template <class U, class... Arguments>
        void construct(U* at, Arguments&&... arguments) {
            ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
        }

        bool operator==(const ClearedMemory&) const = default;
    };

    int _width = 0;
    int _height = 0;
    std::vector<Pixel, ClearedMemory<Pixel>> _pixels;
};

} // namespace zd
