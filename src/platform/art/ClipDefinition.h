#pragma once

#include "platform/art/ArtValue.h"
#include "platform/art/FrameLabel.h"

#include <optional>

namespace zd {

using ArtAssignments = std::vector<std::pair<std::string, ArtValue>>;

/// One layer of a clip, as its file gives it.
struct Layer {
    enum class Kind { Shape, Clip, Group, Caption, Box };
    // clang-format off
    enum class Key {
        Shape, Clip, Frame, Caption, Font, Size, Align, Box, Radius, Inset, Height, Fill, Stroke, StrokeWidth,
        X, Y, Scale, ScaleX, ScaleY, Rotation, Pivot, Alpha, During, Name
    };
    // clang-format on

    Kind kind = Kind::Box;
    std::vector<std::pair<Key, ArtValue>> values;
    ArtAssignments with;
    std::vector<Layer> layers;

    const ArtValue* find(Key key) const;
};

/// A clip's file, checked for its form but with nothing looked up or worked out yet. See docs/art.md.
struct ClipDefinition {
    std::string file;
    std::string like;
    std::optional<int> frames;
    /// In frame order.
    std::vector<FrameLabel> labels;
    /// Those that use other variables come last, so that they can use the rest.
    ArtAssignments with;
    std::vector<Layer> layers;

    /// Throws ArtError.
    static ClipDefinition parse(const std::string& file, const nlohmann::json& source);
};

} // namespace zd
