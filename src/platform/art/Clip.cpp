/*
 * Resolves a clip's frames when they are first asked for and turns them into pixels. `drawing` is
 * the way to a frame for all other methods, and gives equal frames one shared Drawing. `bitmap`
 * relies on that, as it finds pixels to share by comparing the Drawing's address. Both caches are
 * filled from const methods without a lock, so calls on one clip must not overlap.
 */
#include "platform/art/Clip.h"

#include "platform/art/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace zd {
namespace {

Image paintedArea(const Drawing& drawing, const Matrix& scale, const PixelRect& area, Pixel backdrop) {
    Image image(area.width, area.height, backdrop);
    // The scale applies first, then the shift that brings the area's corner to pixel 0, 0.
    drawing.paint(image, Matrix::translation(-area.x, -area.y) * scale);
    return image;
}

} // namespace

Clip::Clip(std::string name, int totalFrames, std::vector<FrameLabel> labels, Resolver resolve)
    : _name(std::move(name)), _labels(std::move(labels)), _resolve(std::move(resolve)), _drawings(totalFrames) {}

ClipPtr Clip::rectangle(const Rect& rect, uint32_t rgb, double alpha) {
    const BoxFigure box{rect, 0, {rgb & 0xFFFFFF}};
    const Drawing drawing{{Mark{box, {}, std::clamp(alpha, 0.0, 1.0), rect}}, rect};
    return std::make_shared<Clip>("rectangle", 1, std::vector<FrameLabel>(), [drawing](int) { return drawing; });
}

Rect Clip::bounds(int frame) const {
    return drawing(frame)->bounds;
}

std::optional<Rect> Clip::childBounds(int frame, std::string_view name) const {
    for (const auto& [child, bounds] : drawing(frame)->children)
        if (child == name) return bounds;
    return std::nullopt;
}

BitmapDataPtr Clip::bitmap(int frame, double scaleX, double scaleY, const PixelRect& area) const {
    const auto& source = drawing(frame);
    const Matrix scale = Matrix::scaling(scaleX, scaleY);
    // Entries hold bitmaps weakly, so the cache keeps no pixels alive. Those that nobody holds go
    // first, so a match below can still be locked.
    std::erase_if(_bitmaps, [](const SharedBitmap& shared) { return shared.bitmap.expired(); });
    for (const SharedBitmap& shared : _bitmaps)
        if (shared.drawing == source.get() && shared.scale == scale && shared.area == area) return shared.bitmap.lock();

    // Every popup has a screen-sized cover of one colour, which is not worth the memory of its pixels.
    const auto flatColour = source->flatColourOf(Matrix::scaling(1 / scaleX, 1 / scaleY).map(area.toRect()));
    // The painter may run after the clip is gone, so it captures a share of the drawing and not
    // `this`.
    const auto painter = [source, scale, area] { return paintedArea(*source, scale, area, {}); };
    auto bitmap = flatColour ? std::make_shared<BitmapData>(area.width, area.height, *flatColour)
                             : std::make_shared<BitmapData>(area.width, area.height, painter);
    _bitmaps.push_back({source.get(), scale, area, bitmap});
    return bitmap;
}

Image Clip::paint(int frame, double scale, const PixelRect& area, Pixel backdrop) const {
    return paintedArea(*drawing(frame), Matrix::scaling(scale, scale), area, backdrop);
}

const std::shared_ptr<const Drawing>& Clip::drawing(int frame) const {
    if (frame < 1 || frame > totalFrames()) throw std::out_of_range(fmt::format("{} has no frame {}", _name, frame));
    auto& slot = _drawings[frame - 1];
    if (slot) return slot;

    // If this throws, the slot stays empty and the next call tries again.
    Drawing resolved = _resolve(frame);
    // The frame's own slot is still null and is passed over.
    const auto twin = std::find_if(_drawings.begin(), _drawings.end(),
                                   [&](const auto& other) { return other && *other == resolved; });
    slot = twin != _drawings.end() ? *twin : std::make_shared<Drawing>(std::move(resolved));
    return slot;
}

} // namespace zd
