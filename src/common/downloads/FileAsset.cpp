/*
 * Builds the description of one file, copying each text that has something in it and warning about
 * each that is blank. Construction goes on after a refusal, so a caller may hold an asset with
 * empty fields.
 */
#include "common/downloads/FileAsset.h"

#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"
#include "platform/core/Numbers.h"

#include <fmt/core.h>

namespace zd {
namespace {

void refuse(std::string_view argument) {
    // The dollar sign is printed as it stands: a refused key is reported as $key.
    QLLogger::warning(fmt::format("Attempted to create FileAsset with a NULL ${}", argument));
}

std::string checked(std::string_view text, std::string_view argument) {
    if (!StringTool::isStringJustWhitespace(text)) return std::string(text);
    refuse(argument);
    return {};
}

} // namespace

FileAsset::FileAsset(std::string_view key, std::string_view fileType, std::string_view fileName,
                     std::string_view fileGroup, std::string_view folder, std::string_view remoteURL,
                     std::string_view localURL, std::string_view missingFileShortURL, double fileWeighting)
    : _key(checked(key, "key")),
      _fileType(checked(fileType, "fileType")),
      _fileName(checked(fileName, "fileName")),
      _fileGroup(checked(fileGroup, "fileGroup")),
      _folder(checked(folder, "folder")),
      _remoteURL(checked(remoteURL, "remoteURL")),
      _localURL(checked(localURL, "localURL")),
      _missingFileShortURL(checked(missingFileShortURL, "missingFileShortURL")) {
    // A NaN fails this comparison too and leaves the weighting at 0. The collector counts files
    // instead when the weightings it adds up come to 0.
    if (fileWeighting > 0)
        _fileWeighting = toInt(fileWeighting);
    else
        refuse("fileWeighting");
}

std::string FileAsset::toString() const {
    return fmt::format("[key: {}\nfileName: {}\nfileGroup: {}\nremoteURL: {}\nfolder: {}\nlocalURL: {}]", _key,
                       _fileName, _fileGroup, _remoteURL, _folder, _localURL);
}

} // namespace zd
