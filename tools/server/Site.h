#pragma once

#include "server/Http.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace zd::server {

/// The files under one folder, for a browser. Each is read and compressed once, and again when it changes, and kept
/// while those kept come to no more than `CACHE_BYTES`; one larger than that is read for each request and served
/// plain, as compressing it each time would cost far more than sending it. Nothing whose real path lies outside the
/// folder is served, whatever links lead there.
class Site {
public:
    static constexpr size_t CACHE_BYTES = 64 << 20;

    /// Throws if there is no such folder.
    explicit Site(const std::string& folder);

    /// Answers a GET or HEAD: with the file or the range of it asked for, with "not modified" for a browser that has it
    /// already, or with a 404.
    Response serve(const Request& request);

private:
    struct File {
        const char* type;
        std::string bytes;
        /// Empty where gzip would save nothing.
        std::string gzipped;
        /// Changes whenever the bytes do.
        std::string hash;
    };

    /// A file as it is being read, or has been; null if it could not be.
    struct Loading {
        std::once_flag once;
        std::shared_ptr<const File> file;
    };
    /// For a file as it was when last looked at.
    struct Kept {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        std::shared_ptr<Loading> loading;
        /// 0 until it has been read.
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };

    /// The real path of the file at a request's path, following links; none if it is not a file inside the folder.
    std::optional<std::filesystem::path> resolve(const std::string& path) const;
    std::shared_ptr<const File> load(const std::filesystem::path& real);
    static std::shared_ptr<const File> read(const std::filesystem::path& real);
    /// Counts a file once it has been read, and lets older ones go while there are too many bytes.
    void keep(const std::filesystem::path& real, const Loading& loading);

    std::filesystem::path _root;
    std::mutex _mutex;
    std::map<std::filesystem::path, Kept> _files;
    uint64_t _uses = 0;
};

} // namespace zd::server
