/*
 * Wraps the file system so that errors come back as results, using the overloads that take an
 * error code. `read`, `write` and `resolveInside` also insist on an absolute path.
 */
#include "platform/storage/Files.h"

#include <filesystem>
#include <fstream>

namespace zd {
namespace {

namespace fs = std::filesystem;

/// The system would cut a path short at a zero byte.
bool isAbsolute(const std::string& path) {
    return path.starts_with('/') && path.find('\0') == std::string::npos;
}

} // namespace

std::optional<std::string> Files::resolveInside(const std::string& root, const std::string& relative) {
    const fs::path below = fs::path(relative).lexically_normal();
    // The path is normalised first, so "a/../b" is "b" and passes, while "a/../../b" is "../b" and
    // is refused. An absolute path must go too, since joining it would replace the root.
    if (below.is_absolute() || (!below.empty() && *below.begin() == "..")) return std::nullopt;
    const std::string path = (root / below).string();
    return isAbsolute(path) ? std::optional(path) : std::nullopt;
}

bool Files::createFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // The result of the creation does not tell, being false also for a folder that was already
    // there.
    return fs::is_directory(path, ignored);
}

std::vector<std::string> Files::list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code failure;
    // An error midway ends the loop, and the names found so far are returned.
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure))
        names.push_back(entry->path().filename().string());
    return names;
}

std::optional<std::string> Files::read(const std::string& path, size_t maxBytes) {
    if (!isAbsolute(path)) return std::nullopt;
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    // The size is checked before any memory is taken for the bytes.
    if (failure || size > maxBytes) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured fails here, as fewer bytes arrive than were
    // asked for.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    if (!isAbsolute(path) || !createFolder(fs::path(path).parent_path().string())) return false;
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A full disk may show only as the last bytes are flushed.
    file.close();
    return !file.fail();
}

bool Files::rename(const std::string& from, const std::string& to) {
    std::error_code failure;
    fs::rename(from, to, failure);
    return !failure;
}

void Files::remove(const std::string& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

} // namespace zd
