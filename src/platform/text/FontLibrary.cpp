#include "platform/text/FontLibrary.h"

#include "platform/core/Embedded.h"

namespace zd {
namespace {

std::shared_ptr<const Font> load(std::string_view path, Font::Height height,
                                 std::shared_ptr<const Font> fallback = nullptr) {
    const auto bytes = findEmbedded(path);
    return bytes ? std::make_shared<Font>(*bytes, height, std::move(fallback)) : nullptr;
}

} // namespace

// Our own two faces leave room for stacked accents, which would set their lines much too far apart. A character that
// the display face lacks comes from the letters' face, and one that this lacks from the device's, which has most.
FontLibrary::FontLibrary()
    : _device(load("fonts/device", Font::Height::Natural)),
      _deviceBold(load("fonts/device-bold", Font::Height::Natural)),
      _letters(load("fonts/letters", Font::Height::OneEm, _device)),
      _display(load("fonts/display", Font::Height::OneEm, _letters)) {}

std::optional<Face> FontLibrary::find(std::string_view name) const {
    const auto found = _registered.find(name);
    return found == _registered.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<const Font> FontLibrary::font(Face face, bool bold) const {
    if (face == Face::Device && _device) return bold ? _deviceBold : _device;
    return face == Face::Display ? _display : _letters;
}

} // namespace zd
