/*
 * Gathers art from the binary, a folder or one JSON bundle into a shared table of files, and
 * builds clips from it by name. Embedded and folder art is only registered, with a closure that
 * reads the bytes on demand, while a bundle is parsed and has each frame resolved before the
 * caller gets it. `find` builds a clip once and keeps it in `_clips`; `clip` and the bundle check
 * go through it. A clip shares the table of files, so it still works when the library is gone.
 */
#include "platform/art/ArtLibrary.h"

#include "platform/art/FrameResolver.h"
#include "platform/core/Embedded.h"
#include "platform/core/Singleton.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zd {
namespace {

constexpr std::string_view EMBEDDED_FOLDER = "art/";

constexpr size_t MAX_BUNDLE_BYTES = 4 << 20;
// Compared with the sum over all frames of all clips, so many cheap frames count as much as a few
// costly ones.
constexpr size_t MAX_BUNDLE_EFFORT = 500'000;
constexpr double MAX_BUNDLE_CLIP_SIDE = 4096;

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ArtError(path, "the file cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

ArtLibrary::ArtLibrary(std::string origin) : _origin(std::move(origin)), _files(std::make_shared<ArtFiles>()) {}

ArtLibrary& ArtLibrary::getInstance() {
    struct EmbeddedArt : Singleton<EmbeddedArt> {
        ArtLibrary library{"assets/art/"};

        EmbeddedArt() {
            for (const EmbeddedFile& file : embeddedFiles()) {
                if (!file.path.starts_with(EMBEDDED_FOLDER)) continue;
                // "art/ui/a.json" is filed as "ui/a.json". The reader holds a reference to the
                // entry, not a copy, so the entries must last as long as the library.
                const std::string path(file.path.substr(EMBEDDED_FOLDER.size()));
                library._files->addFile(path, {library._origin + path, [&file] { return std::string(file.bytes()); }});
            }
        }
    };
    return EmbeddedArt::getInstance().library;
}

ArtLibrary ArtLibrary::fromFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder)) throw ArtError(folder, "there is no such folder");
    // Joining an empty path ends the origin in a separator. clip() takes an origin that ends in
    // "/" for a folder and any other for a bundle.
    ArtLibrary library((fs::path(folder) / "").string());
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string file = entry.path().string();
        library._files->addFile(entry.path().lexically_relative(folder).generic_string(),
                                {file, [file] { return readFile(file); }});
    }
    return library;
}

ArtLibrary ArtLibrary::fromBundle(const std::string& file, std::string_view bytes) {
    ArtLibrary library(file);
    library.readBundle(bytes);
    library.checkEveryFrame();
    return library;
}

void ArtLibrary::readBundle(std::string_view bytes) {
    // Tested before parsing, so that the limit also bounds the work of the parser.
    if (bytes.size() > MAX_BUNDLE_BYTES) throw ArtError(_origin, "the file is too large");
    nlohmann::json bundle = parseArtJson(_origin, bytes);
    // Indexing a non-const object adds a null for a missing key. So a missing "clips" fails here,
    // and a missing "shapes" makes the loop below run zero times.
    if (!bundle.is_object() || !bundle["clips"].is_object()) throw ArtError(_origin, "there are no \"clips\"");
    const auto fileOf = [&](const std::string& name) { return fmt::format("{} ({})", _origin, name); };

    for (const auto& clip : bundle["clips"].items())
        _files->addClip(clip.key(), ClipDefinition::parse(fileOf(clip.key()), clip.value()));
    for (const auto& shape : bundle["shapes"].items()) {
        const auto* svg = shape.value().get_ptr<const std::string*>();
        if (!svg) throw ArtError(fileOf(shape.key()), "a shape is the text of an SVG file");
        // A few bytes of fine dashes can keep the rasteriser busy for ever.
        if (svg->find("dasharray") != svg->npos) throw ArtError(fileOf(shape.key()), "dashes are not allowed here");
        // The reader owns a copy of the text because `bundle` ends with this function.
        _files->addShape(shape.key(), {fileOf(shape.key()), [text = *svg] { return text; }});
    }
}

void ArtLibrary::checkEveryFrame() const {
    size_t effort = 0;
    for (const std::string& name : clipNames()) {
        const ClipDefinition& definition = *_files->findClip(name);
        // clip() also refuses labels beyond the last frame. The drawings resolved here are dropped
        // after the check, and the clip resolves its frames anew when they are shown.
        for (int frame = clip(name)->totalFrames(); frame > 0; --frame) {
            FrameResolver resolver(*_files);
            const Rect bounds = resolver.resolve(definition, frame).bounds;
            if (std::max(bounds.width, bounds.height) > MAX_BUNDLE_CLIP_SIDE)
                throw ArtError(definition.file, "the clip is too large");
            // The total carries on from clip to clip. At exactly 500,000 it still passes; one more
            // throws.
            effort += resolver.effort();
            if (effort > MAX_BUNDLE_EFFORT) throw ArtError(_origin, "the file has too much in it");
        }
    }
}

ClipPtr ArtLibrary::clip(std::string_view name) const {
    if (ClipPtr found = find(name)) return found;
    throw ArtError(_origin.ends_with('/') ? _origin + ArtFiles::pathOfClip(name) : _origin,
                   fmt::format("there is no clip {}", name));
}

ClipPtr ArtLibrary::find(std::string_view name) const {
    if (const auto known = _clips.find(name); known != _clips.end()) return known->second;
    const ClipDefinition* definition = _files->findClip(name);
    if (!definition) return nullptr;

    const Lineage lineage(*_files, *definition);
    for (const FrameLabel& label : lineage.labels())
        if (label.frame > lineage.totalFrames())
            throw ArtError(definition->file, fmt::format("the label \"{}\" stands after the last frame", label.name));
    // `definition` points into the table of files, so the closure holds a share of that table to
    // keep the pointer valid.
    auto resolve = [files = _files, definition](int frame) {
        return FrameResolver(*files).resolve(*definition, frame);
    };
    // The right side is evaluated first, so if making the clip throws, no null entry is left for
    // later calls to find.
    return _clips[std::string(name)] =
               std::make_shared<Clip>(std::string(name), lineage.totalFrames(), lineage.labels(), std::move(resolve));
}

std::vector<std::string> ArtLibrary::clipNames() const {
    return _files->clipNames();
}

std::vector<std::string> ArtLibrary::unusedShapes() const {
    return _files->unreadShapes();
}

} // namespace zd
