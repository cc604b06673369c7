#pragma once

#include "platform/net/Content.h"
#include "platform/net/HttpTransfer.h"

namespace zd {

/// Loads something to show: a picture as a Bitmap, or an art bundle's main clip as a MovieClip. Both are data only.
/// Anything else is an I/O error, although its status is that of a success.
class ContentLoader : public HttpTransfer {
public:
    enum class Accepts { Anything, PicturesOnly };

    /// A picture with a side longer than `pictureSide` is kept reduced to fit a square of that side.
    explicit ContentLoader(Accepts accepts = Accepts::Anything, int pictureSide = Content::MAX_PICTURE_SIDE)
        : _accepts(accepts), _pictureSide(pictureSide) {}

    /// Null unless the latest load has completed.
    std::shared_ptr<DisplayObject> content() const { return status() / 100 == 2 ? _content : nullptr; }

protected:
    bool accept(const std::string& body) override;

private:
    Accepts _accepts;
    int _pictureSide;
    std::shared_ptr<DisplayObject> _content;
};

} // namespace zd
