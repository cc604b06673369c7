/*
 * Paints objects into a grid of square patches, each made and added as a child when something
 * first touches it.
 */
#include "zendrill/module/effects/MergedPicture.h"

#include "platform/display/Bitmap.h"

namespace zd {
namespace {

constexpr int PATCH_SIZE = 128;

} // namespace

void MergedPicture::merge(const DisplayObject& object) {
    const Rect covered = object.transform().map(object.contentBounds()).intersected(_area);
    if (covered.isEmpty()) return;
    const PixelRect pixels = PixelRect::covering(covered);
    // Starts at the patch edge at or before the object. Pixels from x = 100 to 300 give 100 - 100
    // % 128 = 0, so the patches at 0, 128 and 256 are painted. Clipping to _area keeps the
    // coordinates from being negative, where % would round the wrong way.
    for (int top = pixels.y - pixels.y % PATCH_SIZE; top < pixels.y + pixels.height; top += PATCH_SIZE)
        for (int left = pixels.x - pixels.x % PATCH_SIZE; left < pixels.x + pixels.width; left += PATCH_SIZE)
            patchAt(left, top).draw(object, Matrix::translation(-left, -top) * object.transform());
}

BitmapData& MergedPicture::patchAt(int left, int top) {
    // Indexing the map adds an empty pointer for a new corner, which the test below then fills.
    std::shared_ptr<BitmapData>& patch = _patches[{left, top}];
    if (!patch) {
        patch = std::make_shared<BitmapData>(Image(PATCH_SIZE, PATCH_SIZE));
        addChild(make<Bitmap>(patch))->setXY({double(left), double(top)});
    }
    return *patch;
}

} // namespace zd
