#include "server/Site.h"

#include "server/Refusal.h"

#include <algorithm>
#include <fstream>
#include <httplib.h>
#include <sodium.h>
#include <stdexcept>
#include <zlib.h>

namespace zd::server {

namespace fs = std::filesystem;

namespace {

constexpr std::pair<const char*, const char*> TYPES[] = {
    {".html", "text/html"},        {".js", "text/javascript"}, {".css", "text/css"},     {".wasm", "application/wasm"},
    {".json", "application/json"}, {".svg", "image/svg+xml"},  {".png", "image/png"},    {".ico", "image/x-icon"},
    {".otf", "font/otf"},          {".ttf", "font/ttf"},       {".woff2", "font/woff2"}, {".mp3", "audio/mpeg"},
    {".txt", "text/plain"},
};

const char* typeOf(const fs::path& file) {
    const std::string extension = file.extension().string();
    for (const auto& [known, type] : TYPES)
        if (extension == known) return type;
    return "application/octet-stream";
}

/// None if it cannot be read, as when it is not the server's to read.
std::optional<std::string> readWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (file.bad() || !file.is_open()) return std::nullopt;
    return bytes;
}

/// With the most compression, since it is done once for each file.
std::string gzip(const std::string& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Could not start compressing");
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("Could not compress");
    return packed;
}

std::string hashOf(const std::string& bytes) {
    unsigned char hash[16];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr,
                       0);
    char hex[2 * sizeof hash + 1];
    return sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
}

std::string_view trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

/// Whether `test` holds for any item of a header's comma-separated list.
template <class Test>
bool anyItem(std::string_view header, Test test) {
    for (;;) {
        const size_t comma = header.find(',');
        if (test(trimmed(header.substr(0, comma)))) return true;
        if (comma == std::string_view::npos) return false;
        header.remove_prefix(comma + 1);
    }
}

/// Whether gzip is accepted, by name or as "*", with a weight above 0.
bool acceptsGzip(std::string header) {
    std::transform(header.begin(), header.end(), header.begin(), [](unsigned char c) { return std::tolower(c); });
    std::optional<bool> byName;
    std::optional<bool> byDefault;
    anyItem(header, [&](std::string_view item) {
        const size_t semicolon = item.find(';');
        const std::string_view name = trimmed(item.substr(0, semicolon));
        bool weighed = true;
        if (const size_t weight = item.find("q=", semicolon); semicolon != item.npos && weight != item.npos)
            weighed =
                item.substr(weight + 2, item.find(';', weight) - weight - 2).find_first_of("123456789") != item.npos;
        if (name == "gzip") byName = weighed;
        if (name == "*") byDefault = weighed;
        return false;
    });
    return byName.value_or(byDefault.value_or(false));
}

/// Whether an If-None-Match names the tag, compared as that header asks: whether or not either is weak.
bool namesTag(std::string_view header, std::string_view tag) {
    return anyItem(header, [&](std::string_view item) {
        if (item.starts_with("W/")) item.remove_prefix(2);
        return item == tag || item == "*";
    });
}

} // namespace

Site::Site(const std::string& folder) {
    std::error_code error;
    _root = fs::canonical(folder, error);
    if (error || !fs::is_directory(_root, error)) throw std::runtime_error("No such folder: " + folder);
}

void Site::serve(const httplib::Request& request, httplib::Response& response) {
    const std::optional<fs::path> real = resolve(request.path);
    const std::shared_ptr<const File> file = real ? load(*real) : nullptr;
    if (!file) {
        response.status = NOT_FOUND;
        return;
    }
    const bool gzipped = !file->gzipped.empty() && acceptsGzip(request.get_header_value("Accept-Encoding"));
    const std::string tag = '"' + file->hash + (gzipped ? "-gzip" : "") + '"';
    response.set_header("ETag", tag);
    // A browser asks each time whether its copy is still current, so that a reload shows a new build.
    response.set_header("Cache-Control", "no-cache");
    response.set_header("Vary", "Accept-Encoding");
    if (namesTag(request.get_header_value("If-None-Match"), tag)) {
        response.status = NOT_MODIFIED;
        return;
    }
    if (gzipped) response.set_header("Content-Encoding", "gzip");
    const std::string& body = gzipped ? file->gzipped : file->bytes;
    if (body.empty()) return response.set_content("", file->type);
    // Content of a given length is sent as it stands, where a body of the library's own would be compressed again.
    response.set_content_provider(body.size(), file->type,
                                  [file, &body](size_t offset, size_t length, httplib::DataSink& sink) {
                                      return sink.write(body.data() + offset, length);
                                  });
}

std::optional<fs::path> Site::resolve(const std::string& path) const {
    if (!path.starts_with('/') || path.find('\0') != std::string::npos) return std::nullopt;
    std::error_code error;
    fs::path real = fs::canonical(_root / fs::path(path).relative_path(), error);
    if (!error && fs::is_directory(real, error)) real = fs::canonical(real / "index.html", error);
    const bool inside = std::mismatch(_root.begin(), _root.end(), real.begin(), real.end()).first == _root.end();
    if (error || !inside || !fs::is_regular_file(real, error)) return std::nullopt;
    return real;
}

std::shared_ptr<const Site::File> Site::load(const fs::path& real) {
    std::error_code error;
    const fs::file_time_type modified = fs::last_write_time(real, error);
    const std::uintmax_t size = error ? 0 : fs::file_size(real, error);
    if (error) return nullptr;

    // Held while a file is read and compressed, so that it is done once however many ask for it at the same time.
    const std::lock_guard lock(_mutex);
    std::shared_ptr<const File>& kept = _files[real];
    if (kept && kept->modified == modified && kept->size == size) return kept;
    std::optional<std::string> bytes = readWhole(real);
    if (!bytes) return nullptr;
    auto file = std::make_shared<File>(File{.modified = modified, .size = size, .type = typeOf(real)});
    file->bytes = std::move(*bytes);
    file->hash = hashOf(file->bytes);
    if (std::string packed = gzip(file->bytes); packed.size() < file->bytes.size()) file->gzipped = std::move(packed);
    kept = file;
    return kept;
}

} // namespace zd::server
