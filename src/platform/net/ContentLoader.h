#pragma once

#include "platform/net/Content.h"
#include "platform/net/HttpTransfer.h"

namespace zd {

/// Loads something to show: a picture as a Bitmap, or an art bundle's main clip as a MovieClip. Both are data only.
/// Anything else is an I/O error, although its status is that of a success.
class ContentLoader : public HttpTransfer {
public:
    enum class Accepts { Anything, PicturesOnly };

    /// A picture is refused, or reduced, as `pictureSides` says.
    explicit ContentLoader(Accepts accepts = Accepts::Anything, PictureSides pictureSides = {})
        : _accepts(accepts), _pictureSides(pictureSides) {}

    /// Null unless the latest load has completed.
    std::shared_ptr<DisplayObject> content() const { return status() / 100 == 2 ? _content : nullptr; }

protected:
    bool accept(const std::string& body) override;

private:
    Accepts _accepts;
    PictureSides _pictureSides;
    std::shared_ptr<DisplayObject> _content;
};

} // namespace zd
