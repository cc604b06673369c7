/*
 * Decodes a finished download and accepts it only if it can be displayed.
 */
#include "platform/net/ContentLoader.h"

namespace zd {

bool ContentLoader::accept(const std::string& body) {
    const auto content = Content::decode(
        body, _accepts == Accepts::PicturesOnly ? Content::Kind::Picture : Content::Kind::Any, _pictureSides);
    // Sound and text may decode, but have no display object, so they are refused here.
    _content = content ? content->displayObject() : nullptr;
    return _content != nullptr;
}

} // namespace zd
