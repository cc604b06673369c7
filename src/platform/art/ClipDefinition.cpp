/*
 * Parses a clip's JSON into a ClipDefinition and checks its form alone: names of clips, shapes and
 * variables are not looked up. `ClipDefinition::parse` handles the outer keys and passes layers to
 * `parseLayers`, which calls itself for groups. The helpers throw std::invalid_argument without
 * knowing the file; it all runs inside `blaming`, which is given the file's name.
 */
#include "platform/art/ClipDefinition.h"

#include "platform/art/ArtError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace zd {
namespace {

using nlohmann::json;
using Key = Layer::Key;

constexpr int MAX_FRAMES = 1000;
constexpr int MAX_GROUP_DEPTH = 32;
constexpr size_t MAX_ASSIGNMENTS = 64;

// "layers" and "with" are absent because parseLayers takes them before it looks here. Any other
// key that is not listed is refused.
constexpr std::pair<std::string_view, Key> KEYS[] = {
    {"shape", Key::Shape},   {"clip", Key::Clip},
    {"frame", Key::Frame},   {"caption", Key::Caption},
    {"font", Key::Font},     {"size", Key::Size},
    {"align", Key::Align},   {"box", Key::Box},
    {"radius", Key::Radius}, {"inset", Key::Inset},
    {"height", Key::Height}, {"fill", Key::Fill},
    {"stroke", Key::Stroke}, {"strokeWidth", Key::StrokeWidth},
    {"x", Key::X},           {"y", Key::Y},
    {"scale", Key::Scale},   {"scaleX", Key::ScaleX},
    {"scaleY", Key::ScaleY}, {"rotation", Key::Rotation},
    {"pivot", Key::Pivot},   {"alpha", Key::Alpha},
    {"during", Key::During}, {"name", Key::Name},
};

/// A caption may have a box, so the box comes last.
constexpr std::pair<const char*, Layer::Kind> KINDS[] = {
    {"shape", Layer::Kind::Shape},     {"clip", Layer::Kind::Clip}, {"layers", Layer::Kind::Group},
    {"caption", Layer::Kind::Caption}, {"box", Layer::Kind::Box},
};

void require(bool holds, const char* fault) {
    if (!holds) throw std::invalid_argument(fault);
}

[[noreturn]] void refuseKey(const std::string& key) {
    throw std::invalid_argument(fmt::format("the key \"{}\" is unknown", key));
}

int parseFrame(const json& source) {
    // The comparison is made on the JSON number, before it is narrowed to int, so 5000000000 is
    // refused and cannot wrap. 5.0 is refused too, as it is not stored as an integer.
    if (!source.is_number_integer() || source < 1 || source > MAX_FRAMES)
        throw std::invalid_argument(fmt::format("frames are whole numbers from 1 to {}", MAX_FRAMES));
    return source.get<int>();
}

ArtAssignments parseAssignments(const json& source) {
    require(source.is_object(), "\"with\" is not an object");
    require(source.size() <= MAX_ASSIGNMENTS, "\"with\" sets too many variables");
    ArtAssignments assignments;
    for (const auto& item : source.items()) assignments.emplace_back(item.key(), ArtValue::parse(item.value()));
    // {"a": "$b", "b": 3} becomes b, a, so that b is known when a is worked out. Within each half
    // the order stays that of the JSON object, by name.
    std::stable_partition(assignments.begin(), assignments.end(),
                          [](const auto& assignment) { return !assignment.second.usesVariables(); });
    return assignments;
}

std::vector<FrameLabel> parseLabels(const json& source) {
    require(source.is_object(), "\"labels\" is not an object");
    std::vector<FrameLabel> labels;
    for (const auto& item : source.items()) labels.push_back({item.key(), parseFrame(item.value())});
    // Labels on the same frame keep their order by name. Whether a frame exists in the clip is not
    // known yet; ArtLibrary::find checks that.
    std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return labels;
}

Layer::Kind kindOf(const json& layer) {
    // The first match in the table wins, so a layer with both "caption" and "box" is a caption. An
    // entry that is not an object contains no key and is refused here as well.
    for (const auto& [key, kind] : KINDS)
        if (layer.contains(key)) return kind;
    throw std::invalid_argument("a layer is no shape, clip, group, caption or box");
}

Key keyNamed(const std::string& name) {
    for (const auto& [known, key] : KEYS)
        if (known == name) return key;
    refuseKey(name);
}

std::vector<Layer> parseLayers(const json& source, int depth) {
    require(source.is_array(), "\"layers\" is not a list");
    // The clip's own layers have depth 0, so groups can nest 32 deep. The limit also bounds the
    // recursion.
    require(depth <= MAX_GROUP_DEPTH, "groups are nested too deeply");
    std::vector<Layer> layers;
    for (const json& entry : source) {
        // The reference stays valid while the entry is read, because nested layers go into their
        // own vector and this one grows only on the next turn.
        Layer& layer = layers.emplace_back();
        layer.kind = kindOf(entry);
        for (const auto& item : entry.items()) {
            if (item.key() == "layers")
                layer.layers = parseLayers(item.value(), depth + 1);
            else if (item.key() == "with")
                layer.with = parseAssignments(item.value());
            else
                layer.values.emplace_back(keyNamed(item.key()), ArtValue::parse(item.value()));
        }
    }
    return layers;
}

} // namespace

// Null means that the file did not give the key, which leaves the default to the caller.
const ArtValue* Layer::find(Key key) const {
    for (const auto& [given, value] : values)
        if (given == key) return &value;
    return nullptr;
}

ClipDefinition ClipDefinition::parse(const std::string& file, const json& source) {
    return blaming(file, [&] {
        require(source.is_object(), "a clip is a JSON object");
        // `!=` on two bools demands exactly one of them: both together fail, and so does neither.
        require(source.contains("like") != source.contains("layers"), "a clip has either \"layers\" or \"like\"");
        ClipDefinition clip{file};
        for (const auto& item : source.items()) {
            if (item.key() == "layers")
                clip.layers = parseLayers(item.value(), 0);
            else if (item.key() == "frames")
                clip.frames = parseFrame(item.value());
            else if (item.key() == "labels")
                clip.labels = parseLabels(item.value());
            else if (item.key() == "with")
                clip.with = parseAssignments(item.value());
            else if (item.key() == "like")
                clip.like = ArtValue::parse(item.value()).text();
            else
                refuseKey(item.key());
        }
        return clip;
    });
}

} // namespace zd
