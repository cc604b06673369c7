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
                          PictureSides pictureSides = {})
        : QLRequest(std::move(url), "GET", std::move(id), make<ContentLoader>(accepts, pictureSides)) {}

    /// Null without an answer, and when the answer, whatever its status, is nothing that can be shown.
    std::shared_ptr<DisplayObject> responseContent() const {
        return response() ? static_cast<ContentLoader&>(transfer()).content() : nullptr;
    }
};

/// A GET of a picture. Nothing else is decoded.
class ImageAssetRequest : public AssetRequest {
public:
    explicit ImageAssetRequest(std::string url = {}, std::string id = {}, PictureSides pictureSides = {})
        : AssetRequest(std::move(url), std::move(id), ContentLoader::Accepts::PicturesOnly, pictureSides) {}

    std::shared_ptr<Bitmap> responseBitmap() const { return std::dynamic_pointer_cast<Bitmap>(responseContent()); }

    BitmapDataPtr responseBitmapData() const {
        const auto bitmap = responseBitmap();
        return bitmap ? bitmap->bitmapData() : nullptr;
    }
};

} // namespace zd
