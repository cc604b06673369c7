/*
 * Keeps the sources of clips and shapes by name and parses each when it is first looked up, after
 * which the stored result is returned. Clips go by a dotted name made from their path, shapes by
 * the path without its ending.
 */
#include "platform/art/ArtFiles.h"

#include "platform/art/ArtError.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zd {
namespace {

constexpr std::string_view LINKAGE_PREFIX = "assets.";
constexpr std::string_view CLIP_ENDING = ".json";
constexpr std::string_view SHAPE_ENDING = ".svg";

} // namespace

// "ui/button.svg" becomes the shape "ui/button", and "ui/button.json" the clip "assets.ui.button".
// Files with other endings are ignored.
void ArtFiles::addFile(std::string_view path, Source source) {
    if (path.ends_with(SHAPE_ENDING)) {
        path.remove_suffix(SHAPE_ENDING.size());
        addShape(std::string(path), std::move(source));
    } else if (path.ends_with(CLIP_ENDING)) {
        path.remove_suffix(CLIP_ENDING.size());
        std::string name = std::string(LINKAGE_PREFIX).append(path);
        std::replace(name.begin(), name.end(), '/', '.');
        // A second file of the same name replaces the entry with its parsed clip, so a pointer
        // from findClip() must not be kept across this.
        _clips[name] = {std::move(source)};
    }
}

void ArtFiles::addClip(const std::string& name, ClipDefinition clip) {
    // With the parsed clip in place, findClip() never calls the entry's source.
    _clips[name].parsed = std::make_shared<ClipDefinition>(std::move(clip));
}

void ArtFiles::addShape(const std::string& name, Source source) {
    _shapes[name] = {std::move(source)};
}

std::vector<std::string> ArtFiles::clipNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _clips) names.push_back(entry.first);
    return names;
}

std::vector<std::string> ArtFiles::unreadShapes() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _shapes)
        if (!entry.parsed) names.push_back(name);
    return names;
}

const ClipDefinition* ArtFiles::findClip(std::string_view name) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) return nullptr;
    // These are references into the map, so assigning `parsed` stores the result. If reading or
    // parsing throws, it stays null and the next call tries again.
    auto& [source, parsed] = found->second;
    if (!parsed) {
        const nlohmann::json json = parseArtJson(source.file, source.read());
        parsed = std::make_shared<ClipDefinition>(ClipDefinition::parse(source.file, json));
    }
    return parsed.get();
}

std::shared_ptr<const SvgShape> ArtFiles::findShape(std::string_view name) {
    const auto found = _shapes.find(name);
    if (found == _shapes.end()) return nullptr;
    auto& [source, parsed] = found->second;
    if (!parsed) parsed = std::make_shared<SvgShape>(source.file, source.read());
    return parsed;
}

std::string ArtFiles::pathOfClip(std::string_view name) {
    // "assets.ui.button" gives "ui/button.json". A dot within a folder's name would come back as a
    // slash.
    std::string path(name.substr(name.starts_with(LINKAGE_PREFIX) ? LINKAGE_PREFIX.size() : 0));
    std::replace(path.begin(), path.end(), '.', '/');
    return path.append(CLIP_ENDING);
}

nlohmann::json parseArtJson(const std::string& file, std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& fault) {
        // The parser does not know the file's name, so it is added here.
        throw ArtError(file, fault.what());
    }
}

} // namespace zd
