/*
 * Draws shapes into a PNG held in memory. A shape is a function giving a signed distance, and some
 * shapes wrap others, so nothing is computed until Canvas::fill samples the result at pixel
 * centres. It turns each distance into a coverage and blends the paint over what is there, so the
 * order of calls matters. At the end, toPng undoes the scaling of colours by opacity and packs the
 * rows into chunks.
 */
#include "server/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <zlib.h>

namespace zd::server {

namespace {

double mix(double from, double to, double amount) {
    return from + (to - from) * amount;
}

double channel(std::uint32_t colour, int index) {
    return (colour >> (16 - 8 * index)) & 0xFF;
}

std::string bigEndian(unsigned long number) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
    return bytes;
}

// The length counts the data alone, while the checksum also covers the type, as PNG requires.
std::string chunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string compressed(const std::vector<Bytef>& bytes) {
    uLongf length = compressBound(bytes.size());
    std::string packed(length, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &length, bytes.data(), bytes.size()) != Z_OK)
        throw std::runtime_error("Could not compress a picture");
    packed.resize(length);
    return packed;
}

} // namespace

Shape disc(Point centre, double radius) {
    return [=](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) - radius; };
}

Shape roundedBox(Point centre, double halfWidth, double halfHeight, double radius) {
    return [=](Point p) {
        // Measured from the centre of the corner's circle. With half sides of 10 and a radius of
        // 2, the point 10 right and 10 down gives (2, 2), and 2.83 - 2 = 0.83 puts it outside.
        const double x = std::abs(p.x - centre.x) - halfWidth + radius;
        const double y = std::abs(p.y - centre.y) - halfHeight + radius;
        return (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y)) - radius;
    };
}

Shape limb(Point from, double fromRadius, Point to, double toRadius) {
    return [=](Point p) {
        const double dx = to.x - from.x, dy = to.y - from.y;
        // The nearest place on the line, as a fraction held between its ends. The ends must
        // differ, or this divides by zero.
        const double along = std::clamp(((p.x - from.x) * dx + (p.y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(p.x - from.x - dx * along, p.y - from.y - dy * along) - mix(fromRadius, toRadius, along);
    };
}

Shape edgeOf(Shape shape, double width) {
    return [=](Point p) { return std::abs(shape(p)) - width / 2; };
}

Shape overlap(Shape first, Shape second) {
    return [=](Point p) { return std::max(first(p), second(p)); };
}

Shape below(double y) {
    // Rows are counted downwards, so a point below has the larger y and gets a negative distance.
    return [=](Point p) { return y - p.y; };
}

Shape above(double y) {
    return [=](Point p) { return p.y - y; };
}

Canvas::Canvas(int pixels, double units)
    : _size(pixels), _unitsPerPixel(units / pixels), _pixels(static_cast<size_t>(pixels) * pixels) {}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            const double distance = shape({(x + 0.5) * _unitsPerPixel, (y + 0.5) * _unitsPerPixel}) / _unitsPerPixel;
            // At 10 pixels away, 5 more are skipped besides this one. Going only half the distance
            // leaves room for a limb with unequal radii, whose value can fall by more than 1 per
            // pixel.
            if (distance >= 0.5) {
                // No pixel nearer than the edge can be covered.
                x += static_cast<int>(distance / 2);
                continue;
            }
            // A centre right on the edge is half covered; half a pixel inside, it is fully
            // covered.
            const double cover = std::min(0.5 - distance, 1.0) * paint.opacity;
            Pixel& pixel = _pixels[y * _size + x];
            for (int i = 0; i < 3; ++i) {
                const double colour = mix(channel(paint.top, i), channel(paint.bottom, i), (y + 0.5) / _size);
                // A channel of 200 painted at cover 0.5 on a clear pixel is kept as 100, and toPng
                // divides it by the opacity of 0.5 again.
                pixel.colour[i] = mix(pixel.colour[i], colour, cover);
            }
            pixel.opacity = mix(pixel.opacity, 1, cover);
        }
    }
}

std::string Canvas::toPng() const {
    using namespace std::string_literals;
    constexpr Bytef UNFILTERED = 0;
    // The suffix keeps the zero bytes, at which a plain literal would end.
    const std::string eightBitRgba = "\x08\x06\0\0\0"s;

    std::vector<Bytef> rows;
    for (size_t i = 0; i < _pixels.size(); ++i) {
        if (i % _size == 0) rows.push_back(UNFILTERED);
        const Pixel& pixel = _pixels[i];
        for (const double colour : pixel.colour)
            rows.push_back(static_cast<Bytef>(pixel.opacity > 0 ? std::lround(colour / pixel.opacity) : 0));
        rows.push_back(static_cast<Bytef>(std::lround(pixel.opacity * 255)));
    }
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(_size) + bigEndian(_size) + eightBitRgba) +
           chunk("IDAT", compressed(rows)) + chunk("IEND", "");
}

} // namespace zd::server
