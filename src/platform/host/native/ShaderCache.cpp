#include "platform/host/native/ShaderCache.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zd {
namespace {

namespace fs = std::filesystem;

constexpr const char* TURNED_OFF = "MESA_SHADER_CACHE_DISABLE";
/// A count, then 65536 keys of 20 bytes.
constexpr uintmax_t INDEX_BYTES = 8 + 65536 * 20;
/// The unit of a file's count of blocks written.
constexpr uintmax_t BLOCK_BYTES = 512;

/// By Mesa's own rules, under which a relative path is taken as it stands.
std::optional<fs::path> cacheFolder() {
    for (const char* variable : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "XDG_CACHE_HOME"})
        if (const char* folder = std::getenv(variable); folder && *folder)
            return fs::path(folder) / "mesa_shader_cache";
    // Mesa asks the user database rather than HOME.
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        return fs::path(user->pw_dir) / ".cache" / "mesa_shader_cache";
    return std::nullopt;
}

/// What the index still needs of the disk: its whole size, less what is written of it.
uintmax_t missingBytes(const fs::path& index) {
    struct stat status {};
    if (stat(index.c_str(), &status) != 0) return INDEX_BYTES;
    const auto written = static_cast<uintmax_t>(status.st_blocks) * BLOCK_BYTES;
    return written < INDEX_BYTES ? INDEX_BYTES - written : 0;
}

/// Of the folder, or of the nearest folder above it that is there.
std::optional<uintmax_t> freeBytes(fs::path folder) {
    std::error_code failure;
    while (!fs::exists(folder, failure) && folder.has_relative_path()) folder = folder.parent_path();
    struct statvfs disk {};
    if (statvfs(folder.empty() ? "." : folder.c_str(), &disk) != 0) return std::nullopt;
    return static_cast<uintmax_t>(disk.f_bavail) * disk.f_frsize;
}

} // namespace

void keepShaderCacheOffAFullDisk() {
    if (std::getenv(TURNED_OFF)) return;
    const auto folder = cacheFolder();
    if (!folder) return;
    const auto room = freeBytes(*folder);
    if (room && *room < missingBytes(*folder / "index")) setenv(TURNED_OFF, "true", 0);
}

} // namespace zd
