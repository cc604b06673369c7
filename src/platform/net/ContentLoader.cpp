#include "platform/net/ContentLoader.h"

#include "platform/art/ArtLibrary.h"
#include "platform/art/MovieClip.h"
#include "platform/display/Bitmap.h"

namespace zd {
namespace {

std::shared_ptr<DisplayObject> decodeMovie(std::string_view bytes) {
    try {
        return make<MovieClip>(ArtLibrary::fromBundle("download", bytes).clip(ArtLibrary::MAIN_CLIP));
    } catch (const ArtError&) {
        return nullptr;
    }
}

} // namespace

std::shared_ptr<DisplayObject> decodePicture(std::string_view bytes, int maxSide) {
    auto image = Image::decode(bytes, maxSide);
    return image ? make<Bitmap>(std::make_shared<BitmapData>(std::move(*image))) : nullptr;
}

bool ContentLoader::accept(const std::string& body) {
    _content = decodePicture(body);
    if (!_content && _accepts == Accepts::Anything) _content = decodeMovie(body);
    return _content != nullptr;
}

} // namespace zd
