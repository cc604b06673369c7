#pragma once

#include "common/api/requests/QLRequest.h"
#include "platform/display/Bitmap.h"
#include "platform/net/ContentLoader.h"

namespace zd {

/// A GET of a picture or a movie.
class AssetRequest : public QLRequest {
public:
    explicit AssetRequest(std::string url = {}, std::string id = {},
                          ContentLoader::Accepts accepts = ContentLoader::Accepts::Anything,
                          int pictureSide = Content::MAX_PICTURE_SIDE)
        : QLRequest(std::move(url), "GET", std::move(id), make<ContentLoader>(accepts, pictureSide)) {}

    /// Null without an answer, and when the answer, whatever its status, is nothing that can be shown.
    std::shared_ptr<DisplayObject> responseContent() const {
        return response() ? static_cast<ContentLoader&>(transfer()).content() : nullptr;
    }
};

/// A GET of a picture. Nothing else is decoded.
class ImageAssetRequest : public AssetRequest {
public:
    /// A picture with a side longer than `pictureSide` is kept reduced to fit a square of that side.
    explicit ImageAssetRequest(std::string url = {}, std::string id = {}, int pictureSide = Content::MAX_PICTURE_SIDE)
        : AssetRequest(std::move(url), std::move(id), ContentLoader::Accepts::PicturesOnly, pictureSide) {}

    std::shared_ptr<Bitmap> responseBitmap() const { return std::dynamic_pointer_cast<Bitmap>(responseContent()); }

    BitmapDataPtr responseBitmapData() const {
        const auto bitmap = responseBitmap();
        return bitmap ? bitmap->bitmapData() : nullptr;
    }
};

} // namespace zd
