/*
 * Holds the bitmap that sprites are drawn with, filling it from the ripper by frame index.
 */
#include "common/ui/sprites/SkinnedComponent.h"

namespace zd {

void SkinnedComponent::setupMe(const SpriteRipperPtr& ripper) {
    _spriteRipper = ripper;
    addChild(_bitmapSkin);
}

void SkinnedComponent::clearComponentData() {
    _bitmapSkin->setBitmapData(nullptr);
    _bitmapSkin->removeFromParent();
    QLComponent::clearComponentData();
}

std::optional<std::string> SkinnedComponent::shownArt() const {
    // The name of the last frame is kept while the skin is empty or hidden, so it can't be
    // returned unchecked.
    if (!_bitmapSkin->bitmapData() || !_bitmapSkin->visible()) return std::nullopt;
    return _shownFrameName;
}

void SkinnedComponent::showFrame(const FrameObject& frame, Point shift) {
    if (isCleared()) return;
    _shownFrameName = frame.frameName();
    _bitmapSkin->setBitmapData(_spriteRipper->getFrameBitmapDataByIndex(frame.frameIndex()));
    // A frame offset of 10 with a shift of 3 puts the skin at 7.
    _bitmapSkin->setXY(Point{frame.xOffset(), frame.yOffset()} - shift);
}

} // namespace zd
