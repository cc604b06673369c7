/*
 * Maps each group to its folder: for the language en, bookAudio gives sounds/en/bookAudio/, while
 * questArt gives movies/questArt/ whatever the language.
 */
#include "common/downloads/FileConsts.h"

#include <fmt/core.h>

namespace zd {

std::map<std::string_view, std::string> FileConsts::groupFolders(std::string_view lang) {
    std::map<std::string_view, std::string> folders;
    for (const auto group : VALID_MP3_TYPES_AR) folders[group] = fmt::format("sounds/{}/{}/", lang, group);
    for (const auto group : VALID_SWF_TYPES_AR) folders[group] = fmt::format("movies/{}/", group);
    return folders;
}

} // namespace zd
