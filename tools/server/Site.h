#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace zd::server {

/// The files under one folder, for a browser. Each is read and compressed once, and again when it changes. Nothing
/// whose real path lies outside the folder is served, whatever links lead there.
class Site {
public:
    /// Throws if there is no such folder.
    explicit Site(const std::string& folder);

    /// Answers a GET or HEAD: with the file, with "not modified" for a browser that has it already, or with a 404.
    void serve(const httplib::Request& request, httplib::Response& response);

private:
    struct File {
        std::filesystem::file_time_type modified;
        std::uintmax_t size;
        const char* type;
        std::string bytes;
        /// Empty where gzip would save nothing.
        std::string gzipped;
        /// Changes whenever the bytes do.
        std::string hash;
    };

    /// The real path of the file at a request's path, following links; none if it is not a file inside the folder.
    std::optional<std::filesystem::path> resolve(const std::string& path) const;
    std::shared_ptr<const File> load(const std::filesystem::path& real);

    std::filesystem::path _root;
    std::mutex _mutex;
    std::map<std::filesystem::path, std::shared_ptr<const File>> _files;
};

} // namespace zd::server
