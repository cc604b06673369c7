#pragma once

#include "common/ui/base/QLComponent.h"
#include "platform/display/Bitmap.h"

namespace zd {

/// A component whose skin shows one ripped frame at a time: the base of the static and the animated sprite.
class SkinnedComponent : public QLComponent {
public:
    /// Keeps the ripper and puts the skin on top of the children.
    virtual void setupMe(const SpriteRipperPtr& ripper);
    void clearComponentData() override;

    std::optional<std::string> shownArt() const override;

protected:
    /// `shift` is taken from the frame's offsets.
    void showFrame(const FrameObject& frame, Point shift = {});

    int skinWidth() const { return _bitmapSkin->bitmapData() ? _bitmapSkin->bitmapData()->width() : 0; }
    int skinHeight() const { return _bitmapSkin->bitmapData() ? _bitmapSkin->bitmapData()->height() : 0; }
    const SpriteRipperPtr& spriteRipper() const { return _spriteRipper; }

    const std::shared_ptr<Bitmap> _bitmapSkin = make<Bitmap>();

private:
    std::string _shownFrameName;
};

} // namespace zd
