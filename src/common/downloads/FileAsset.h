#pragma once

#include "common/downloads/Counted.h"
#include "platform/core/Object.h"

#include <string_view>

namespace zd {

/// Describes one file to fetch.
class FileAsset : public Object, public Counted<FileAsset> {
public:
    /// A blank text, or a weighting that is not above 0, is refused with a warning and leaves its field empty.
    FileAsset(std::string_view key, std::string_view fileType, std::string_view fileName, std::string_view fileGroup,
              std::string_view folder, std::string_view remoteURL, std::string_view localURL,
              std::string_view missingFileShortURL, double fileWeighting);

    const std::string& key() const { return _key; }
    const std::string& fileType() const { return _fileType; }
    const std::string& fileName() const { return _fileName; }
    const std::string& fileGroup() const { return _fileGroup; }
    /// Below the app path, ending in "/".
    const std::string& folder() const { return _folder; }
    const std::string& remoteURL() const { return _remoteURL; }
    /// The address of the stored copy: it names the same file as app path, folder and file name.
    const std::string& localURL() const { return _localURL; }
    /// What popups and error reports call the file.
    const std::string& missingFileShortURL() const { return _missingFileShortURL; }
    int fileWeighting() const { return _fileWeighting; }

    std::string toString() const;

    /// The collector's cache test sets these two. The index is the file's place in the queue.
    bool localVersionExists = false;
    int index = 0;
    /// Whether a failed or blocked download pauses the collector and shows a popup.
    bool notifyUserIfIError = true;
    /// Whether it ends the collector with its whole queue.
    bool blowAwayQueueIfIError = false;

private:
    std::string _key;
    std::string _fileType;
    std::string _fileName;
    std::string _fileGroup;
    std::string _folder;
    std::string _remoteURL;
    std::string _localURL;
    std::string _missingFileShortURL;
    int _fileWeighting = 0;
};

} // namespace zd
