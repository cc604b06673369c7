#pragma once

#include "platform/art/Clip.h"
#include "platform/display/Bitmap.h"

namespace zd {

/// A screen's background, which can tell a script what art it was made from.
class BackgroundBitmap : public Bitmap {
public:
    BackgroundBitmap(BitmapDataPtr pixels, std::string artName)
        : Bitmap(std::move(pixels)), _artName(std::move(artName)) {}

    std::optional<std::string> shownArt() const override { return _artName; }

private:
    std::string _artName;
};

/// Turns full-screen art into a bitmap of the screen's size.
struct BackgroundScaleTool {
    /// The middle of the art at the scale amount, over white. Only that part is painted, when it is first shown; on the
    /// first iPad at half the resolution. No art is reported, and gives null.
    static std::shared_ptr<Bitmap> createBackground(const ClipPtr& bgAsset, int stageWidth, int stageHeight,
                                                    int sourceWidth, int sourceHeight, bool isIpad1 = false);
};

} // namespace zd
