#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

#include <map>

namespace zd {

/// A large, clear picture into which small things are painted for good. It is made of patches that exist only where
/// something was painted, so the rest costs no memory and no drawing, and a change sends little to the renderer.
class MergedPicture : public Sprite {
public:
    MergedPicture(int width, int height) : _area(PixelRect{0, 0, width, height}.toRect()) {}

    /// Paints an object as its parent shows it.
    void merge(const DisplayObject& object);

private:
    BitmapData& patchAt(int left, int top);

    Rect _area;
    /// By their top left corners.
    std::map<std::pair<int, int>, std::shared_ptr<BitmapData>> _patches;
};

} // namespace zd
