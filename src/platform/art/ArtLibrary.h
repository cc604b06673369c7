#pragma once

#include "platform/art/ArtError.h"
#include "platform/art/Clip.h"

#include <map>

namespace zd {

class ArtFiles;

/// Clips by linkage name, such as "assets.zendrill.StartBtn". See docs/art.md.
class ArtLibrary {
public:
    /// The clip that a bundle shows when it is used as a movie.
    static constexpr std::string_view MAIN_CLIP = "main";

    /// The art inside the binary. A file is read when it is first needed.
    static ArtLibrary& getInstance();
    /// The art below a folder, read in the same way.
    static ArtLibrary fromFolder(const std::string& folder);
    /// The art in one downloaded file, which errors call `file`. Nothing in it is trusted: every frame is checked at
    /// once, and whatever is malformed or unreasonably large throws ArtError here rather than when it is shown.
    static ArtLibrary fromBundle(const std::string& file, std::string_view bytes);

    /// Throws ArtError if it is missing or malformed.
    ClipPtr clip(std::string_view name) const;
    /// Null if it is missing. Throws ArtError if it is malformed.
    ClipPtr find(std::string_view name) const;

    /// In alphabetical order.
    std::vector<std::string> clipNames() const;
    /// The shapes that no frame worked out so far has asked for.
    std::vector<std::string> unusedShapes() const;

private:
    /// `origin` is the folder, ending in "/", or the bundle.
    explicit ArtLibrary(std::string origin);

    void readBundle(std::string_view bytes);
    void checkEveryFrame() const;

    std::string _origin;
    std::shared_ptr<ArtFiles> _files;
    mutable std::map<std::string, ClipPtr, std::less<>> _clips;
};

} // namespace zd
