/*
 * Turns downloaded bytes into a picture, sound, movie or text. Each decoder returns nothing for
 * bytes that it cannot use, and `decode` tries those that the requested kind allows until one
 * succeeds.
 */
#include "platform/net/Content.h"

#include "platform/art/ArtLibrary.h"

namespace zd {
namespace {

std::optional<Content> decodePicture(std::string_view bytes, PictureSides sides) {
    // A caller can lower the limit but not raise it: a `largest` of 10000 still becomes 4096.
    auto image = Image::decode(bytes, std::min(sides.largest, PictureSides::MAX));
    if (!image) return std::nullopt;
    const int side = sides.fitted;
    // With a `fitted` of 1024, a 2000 by 500 picture is reduced for its width alone, while 800 by
    // 600 stays as it is.
    if (image->width() > side || image->height() > side) image = image->fittedWithin(side, side);
    return Content{.picture = make<Bitmap>(std::make_shared<BitmapData>(std::move(*image)))};
}

std::optional<Content> decodeSound(std::string_view bytes) {
    const SoundPtr sound = bytes.starts_with("RIFF") ? Sound::fromWav(bytes) : Sound::fromMp3(bytes);
    if (!sound) return std::nullopt;
    return Content{.sound = sound};
}

std::optional<Content> decodeMovie(std::string_view bytes) {
    try {
        const auto art = std::make_shared<ArtLibrary>(ArtLibrary::fromBundle("download", bytes));
        const ClipPtr main = art->find(ArtLibrary::MAIN_CLIP);
        // A bundle without a main clip still counts as a movie, but then `displayObject` gives
        // null.
        return Content{.art = art, .movie = main ? make<MovieClip>(main) : nullptr};
    } catch (const ArtError&) {
        return std::nullopt;
    }
}

std::optional<Content> decodeText(std::string_view bytes) {
    return Content{.text = std::string(bytes)};
}

} // namespace

std::optional<Content> Content::decode(std::string_view bytes, Kind kind, PictureSides sides) {
    if (kind == Kind::Any || kind == Kind::Picture)
        if (auto content = decodePicture(bytes, sides)) return content;
    // Text accepts any bytes, so it has to come last, or Kind::Any would never reach the decoders
    // after it.
    constexpr std::pair<Kind, std::optional<Content> (*)(std::string_view)> DECODERS[] = {
        {Kind::Sound, decodeSound}, {Kind::Movie, decodeMovie}, {Kind::Text, decodeText}};
    for (const auto& [decodes, decoder] : DECODERS) {
        if (kind != Kind::Any && kind != decodes) continue;
        if (auto content = decoder(bytes)) return content;
    }
    return std::nullopt;
}

std::shared_ptr<DisplayObject> Content::displayObject() const {
    if (picture) return picture;
    return movie;
}

} // namespace zd
