#pragma once

#include "platform/art/FrameLabel.h"
#include "platform/display/BitmapData.h"

namespace zd {

class Clip;
struct Drawing;

using ClipPtr = std::shared_ptr<const Clip>;

/// Vector art with frames numbered from 1. It never changes, so it can be shared freely, and it outlives its library.
/// A frame number that it lacks throws std::out_of_range; a frame that its files get wrong throws ArtError.
class Clip {
public:
    /// The child that fixes a clip's rectangle.
    static constexpr std::string_view MASK = "Mask";

    using Resolver = std::function<Drawing(int frame)>;

    /// Clips come from an ArtLibrary, or from `rectangle`.
    Clip(std::string name, int totalFrames, std::vector<FrameLabel> labels, Resolver resolve);

    /// One frame, showing a rectangle filled with 0xRRGGBB. Even a clear one takes up room.
    static ClipPtr rectangle(const Rect& rect, uint32_t rgb, double alpha = 1);

    /// The linkage name.
    const std::string& name() const { return _name; }
    int totalFrames() const { return static_cast<int>(_drawings.size()); }
    /// In frame order.
    const std::vector<FrameLabel>& labels() const { return _labels; }

    /// In design pixels: the rectangle of the child "Mask" if the frame has one, else that around everything drawn.
    Rect bounds(int frame = 1) const;
    std::optional<Rect> childBounds(int frame, std::string_view name) const;

    /// The pixels in `area` of the frame once it is scaled. They are painted when first shown, and frames that look the
    /// same share them for as long as anyone holds them.
    BitmapDataPtr bitmap(int frame, double scaleX, double scaleY, const PixelRect& area) const;
    /// Paints the same pixels at once, over a colour.
    Image paint(int frame, double scale, const PixelRect& area, Pixel backdrop) const;

private:
    struct SharedBitmap {
        const Drawing* drawing;
        Matrix scale;
        PixelRect area;
        std::weak_ptr<const BitmapData> bitmap;
    };

    const std::shared_ptr<const Drawing>& drawing(int frame) const;

    std::string _name;
    std::vector<FrameLabel> _labels;
    Resolver _resolve;
    /// Each is worked out when first needed. Equal frames hold the same one.
    mutable std::vector<std::shared_ptr<const Drawing>> _drawings;
    mutable std::vector<SharedBitmap> _bitmaps;
};

} // namespace zd
