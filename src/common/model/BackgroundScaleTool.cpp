/*
 * Cuts a screen-sized piece from the middle of the scaled art and wraps it in a BackgroundBitmap.
 * With isIpad1 the scale and the size are both halved, and the bitmap is then shown at twice its
 * size, so it still fills the stage.
 */
#include "common/model/BackgroundScaleTool.h"

#include "common/model/QLStaticVars.h"
#include "common/tools/ColourConsts.h"
#include "common/tools/QLLogger.h"
#include "platform/core/Numbers.h"

namespace zd {
namespace {

/// Art scaled to the screen's exact width must not come out a pixel short through rounding.
constexpr double ROUNDING_SLACK = 1e-6;

} // namespace

std::shared_ptr<Bitmap> BackgroundScaleTool::createBackground(const ClipPtr& bgAsset, int stageWidth, int stageHeight,
                                                              int sourceWidth, int sourceHeight, bool isIpad1) {
    if (!bgAsset) {
        QLLogger::error(QLError("bgAsset is NULL!"));
        return nullptr;
    }

    const int reduction = isIpad1 ? 2 : 1;
    const double scale = QLStaticVars::scaleAmount() / reduction;
    const int width = stageWidth / reduction;
    const int height = stageHeight / reduction;
    // Half of the overhang is cut from each side: art 1200 pixels wide after scaling, on a stage
    // of 1000, starts at 100.
    const PixelRect crop{(toInt(sourceWidth * scale + ROUNDING_SLACK) - width) / 2,
                         (toInt(sourceHeight * scale + ROUNDING_SLACK) - height) / 2, width, height};

    // Captures by value, because the painting may run after this method has returned.
    auto pixels = std::make_shared<BitmapData>(width, height, [bgAsset, scale, crop] {
        return bgAsset->paint(1, scale, crop, Pixel::fromRgb(ColourConsts::WHITE));
    });
    auto background = make<BackgroundBitmap>(std::move(pixels), bgAsset->name());
    background->setScale(reduction);
    return background;
}

} // namespace zd
