/*
 * Looks up an embedded file by its exact path; the first match wins.
 */
#include "platform/core/Embedded.h"

namespace zd {

std::optional<std::string_view> findEmbedded(std::string_view path) {
    for (const EmbeddedFile& file : embeddedFiles())
        if (file.path == path) return file.bytes();
    return std::nullopt;
}

} // namespace zd
