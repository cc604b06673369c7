#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zd {

/// A file that the build put inside the binary.
struct EmbeddedFile {
    std::string_view path;
    const char* begin;
    const char* end;

    std::string_view bytes() const { return {begin, static_cast<size_t>(end - begin)}; }
};

/// Every embedded file: those of assets/ by their paths there, and the fonts under "fonts/".
std::span<const EmbeddedFile> embeddedFiles();

/// The bytes of the embedded file at `path`, which last as long as the process.
std::optional<std::string_view> findEmbedded(std::string_view path);

} // namespace zd
