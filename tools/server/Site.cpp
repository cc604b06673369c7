#include "server/Site.h"

#include "server/Refusal.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>
#include <fstream>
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
    std::string bytes;
    char chunk[1 << 16];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) bytes.append(chunk, static_cast<size_t>(file.gcount()));
    if (file.bad() || !file.is_open()) return std::nullopt;
    return bytes;
}

/// With the most compression, since it is done once for each file. Empty if it cannot be done.
std::string gzip(const std::string& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? packed : std::string();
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

/// What a Range header asks for of a body of `size` bytes.
struct Span {
    size_t start = 0;
    size_t length = 0;
    /// False for the whole body, sent as if no range had been asked for.
    bool partial = false;
};

/// The number that the digits give, or SIZE_MAX for one larger; none if they are not all digits.
std::optional<size_t> numberIn(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    size_t number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc()) return SIZE_MAX;
    return number;
}

/// The one range of bytes that a Range header asks for, or the whole body for a header that the standard lets a
/// server ignore: one that is malformed, or asks for several ranges. None when the range begins past the end.
std::optional<Span> spanOf(std::string_view header, size_t size) {
    const Span whole{.length = size};
    header = trimmed(header);
    constexpr std::string_view UNIT = "bytes=";
    if (header.size() < UNIT.size() || !std::equal(UNIT.begin(), UNIT.end(), header.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        }))
        return whole;
    const std::string_view range = trimmed(header.substr(UNIT.size()));
    const size_t dash = range.find('-');
    if (dash == std::string_view::npos) return whole;
    const std::optional<size_t> first = numberIn(range.substr(0, dash));
    const std::string_view lastDigits = range.substr(dash + 1);
    const std::optional<size_t> last = lastDigits.empty() ? SIZE_MAX : numberIn(lastDigits);
    if (!last) return whole;
    // The last bytes; an empty body has none to give, so it is given whole.
    if (dash == 0) {
        if (*last == 0) return std::nullopt;
        if (size == 0 || lastDigits.empty()) return whole;
        const size_t length = std::min(*last, size);
        return Span{.start = size - length, .length = length, .partial = true};
    }
    if (!first || *last < *first) return whole;
    if (*first >= size) return std::nullopt;
    return Span{.start = *first, .length = std::min(*last, size - 1) - *first + 1, .partial = true};
}

} // namespace

Site::Site(const std::string& folder) {
    std::error_code error;
    _root = fs::canonical(folder, error);
    if (error || !fs::is_directory(_root, error)) throw std::runtime_error("No such folder: " + folder);
}

Response Site::serve(const Request& request) {
    const std::optional<fs::path> real = resolve(request.path);
    const std::shared_ptr<const File> file = real ? load(*real) : nullptr;
    if (!file) return {.status = NOT_FOUND};
    const bool gzipped = !file->gzipped.empty() && acceptsGzip(request.header("Accept-Encoding"));
    const std::string tag = '"' + file->hash + (gzipped ? "-gzip" : "") + '"';
    Response response{.headers = {{"ETag", tag},
                                  // A browser asks each time whether its copy is still current, so that a reload
                                  // shows a new build.
                                  {"Cache-Control", "no-cache"},
                                  {"Vary", "Accept-Encoding"}}};
    if (namesTag(request.header("If-None-Match"), tag)) {
        response.status = NOT_MODIFIED;
        return response;
    }
    if (gzipped) response.headers.emplace_back("Content-Encoding", "gzip");
    response.headers.emplace_back("Accept-Ranges", "bytes");
    const std::string& body = gzipped ? file->gzipped : file->bytes;
    Span span{.length = body.size()};
    // A range of a copy that has changed since would not fit it, so the whole file is sent instead.
    if (request.hasHeader("Range") && (!request.hasHeader("If-Range") || trimmed(request.header("If-Range")) == tag)) {
        const std::optional<Span> asked = spanOf(request.header("Range"), body.size());
        if (!asked) {
            response.status = RANGE_NOT_SATISFIABLE;
            response.headers.emplace_back("Content-Range", fmt::format("bytes */{}", body.size()));
            return response;
        }
        span = *asked;
    }
    if (span.partial) {
        response.status = PARTIAL_CONTENT;
        response.headers.emplace_back(
            "Content-Range", fmt::format("bytes {}-{}/{}", span.start, span.start + span.length - 1, body.size()));
    }
    response.headers.emplace_back("Content-Type", file->type);
    response.body = std::string_view(body).substr(span.start, span.length);
    response.keeps = file;
    return response;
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

    std::shared_ptr<Loading> loading;
    {
        const std::lock_guard lock(_mutex);
        Kept& kept = _files[real];
        if (!kept.loading || kept.modified != modified || kept.size != size)
            kept = {.modified = modified, .size = size, .loading = std::make_shared<Loading>()};
        kept.lastUse = ++_uses;
        loading = kept.loading;
    }
    // Read, compressed and counted once however many ask for it at the same time, and outside the lock, so that a big
    // file holds up only those who ask for it.
    std::call_once(loading->once, [&] {
        loading->file = read(real);
        keep(real, *loading);
    });
    return loading->file;
}

std::shared_ptr<const Site::File> Site::read(const fs::path& real) {
    std::optional<std::string> bytes = readWhole(real);
    if (!bytes) return nullptr;
    auto file = std::make_shared<File>(File{.type = typeOf(real), .bytes = std::move(*bytes)});
    file->hash = hashOf(file->bytes);
    if (file->bytes.size() > CACHE_BYTES) return file;
    if (std::string packed = gzip(file->bytes); packed.size() < file->bytes.size()) file->gzipped = std::move(packed);
    return file;
}

void Site::keep(const fs::path& real, const Loading& loading) {
    const std::lock_guard lock(_mutex);
    const auto found = _files.find(real);
    if (found == _files.end() || found->second.loading.get() != &loading) return;
    // One that cannot be read is tried again next time, as it may be readable then.
    if (!loading.file) {
        _files.erase(found);
        return;
    }
    found->second.bytes = loading.file->bytes.size() + loading.file->gzipped.size();
    // One that alone is more than may be kept is not kept, and puts none of the others out.
    if (found->second.bytes > CACHE_BYTES) {
        _files.erase(found);
        return;
    }
    // The least recently asked for go first.
    for (;;) {
        size_t total = 0;
        auto oldest = _files.end();
        for (auto kept = _files.begin(); kept != _files.end(); ++kept) {
            if (kept->second.bytes == 0) continue;
            total += kept->second.bytes;
            if (oldest == _files.end() || kept->second.lastUse < oldest->second.lastUse) oldest = kept;
        }
        if (total <= CACHE_BYTES) return;
        _files.erase(oldest);
    }
}

} // namespace zd::server
