#pragma once

#include "platform/art/MovieClip.h"
#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"

namespace zd {

class ArtLibrary;

/// What a picture is for. One whose file says that a side is longer than `largest` is refused before it is decoded.
/// One with a side longer than `fitted` is reduced to fit a square of that side as soon as it is decoded, and only the
/// reduced one is kept.
struct PictureSides {
    /// A picture with a longer side is never decoded, so that one picture never takes more than 64 MiB.
    static constexpr int MAX = 4096;

    int fitted = MAX;
    int largest = MAX;
};

/// What the bytes of a file from outside turn out to hold. All of it is data: nothing in it is ever run.
struct Content {
    enum class Kind { Any, Picture, Sound, Movie, Text };

    /// None when the bytes are not of that kind, or are a picture refused for its sides. Any kind always gives
    /// something: text, if nothing else fits.
    static std::optional<Content> decode(std::string_view bytes, Kind kind = Kind::Any, PictureSides sides = {});

    /// The picture or the movie; null for other kinds.
    std::shared_ptr<DisplayObject> displayObject() const;

    /// A PNG or JPEG file.
    std::shared_ptr<Bitmap> picture;
    /// A WAV file.
    SoundPtr sound;
    /// An art bundle, and its main clip if it has one.
    std::shared_ptr<const ArtLibrary> art;
    std::shared_ptr<MovieClip> movie;
    /// The bytes as they are.
    std::optional<std::string> text;
};

} // namespace zd
