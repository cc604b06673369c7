#pragma once

#include "platform/art/ClipDefinition.h"
#include "platform/art/SvgShape.h"

#include <functional>
#include <map>
#include <memory>

namespace zd {

/// The clips and shapes of one library, each read when it is first asked for.
class ArtFiles {
public:
    /// A file that has not been read yet. `file` is what errors call it.
    struct Source {
        std::string file;
        std::function<std::string()> read;
    };

    /// Takes the file if its path below the art folder is that of a clip or a shape.
    void addFile(std::string_view path, Source source);
    void addClip(const std::string& name, ClipDefinition clip);
    void addShape(const std::string& name, Source source);

    std::vector<std::string> clipNames() const;
    std::vector<std::string> unreadShapes() const;

    /// Null if there is none of that name. Throws ArtError if it is malformed.
    const ClipDefinition* findClip(std::string_view name);
    std::shared_ptr<const SvgShape> findShape(std::string_view name);

    /// The path below the art folder at which the clip of a linkage name belongs.
    static std::string pathOfClip(std::string_view name);

private:
    template <class Parsed>
    struct Entry {
        Source source;
        std::shared_ptr<const Parsed> parsed;
    };

    std::map<std::string, Entry<ClipDefinition>, std::less<>> _clips;
    std::map<std::string, Entry<SvgShape>, std::less<>> _shapes;
};

/// Throws ArtError if the text is not JSON.
nlohmann::json parseArtJson(const std::string& file, std::string_view text);

} // namespace zd
