/*
 * Tests how the server hands out the files of a web page: which paths it serves, when it
 * compresses, and how it answers conditional and range requests. The fixture starts a server on a
 * temporary site folder, and the tests write files there while it runs and fetch them over HTTP.
 * One file can have two forms, plain and gzipped, so tags, lengths and the Vary header must keep
 * them apart.
 */
#include "server/Site.h"
#include "support/StandInServer.h"
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>

namespace zd {

namespace fs = std::filesystem;

/// A server for the files of a web page, with a folder beside it that it must not show.
class ServerSite : public testing::Test {
protected:
    // The members are ready before this body runs, so the server is already up when the first
    // files appear.
    ServerSite() {
        std::ofstream(_outside.path() + "/passwd") << "root:x:0:0";
        fs::create_directory(_site.path() + "/art");
        put("index.html", "page");
    }

    void put(const std::string& name, const std::string& bytes) const {
        // The stream closes at the end of the statement, so the file is complete before a request
        // can follow. An existing file is replaced.
        std::ofstream(_site.path() + "/" + name, std::ios::binary) << bytes;
    }

    /// The path is sent as it stands. The body comes decompressed, and the headers as they were sent.
    httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) const {
        httplib::Client client(_server.url());
        // Keeps httplib from encoding the path again, or the tests could not send one such as
        // "/%2e%2e/" unchanged.
        client.set_url_encode(false);
        client.set_read_timeout(60);
        return client.Get(path, headers);
    }

    int status(const std::string& path) const {
        const httplib::Result result = get(path);
        // 0 when no answer came, so that a lost connection fails a comparison instead of being
        // dereferenced.
        return result ? result->status : 0;
    }

    // Both folders are declared before the server, which takes the site's path when it is made and
    // is destroyed before they are.
    const TemporaryFolder _site;
    const TemporaryFolder _outside;
    StandInServer _server{{.siteFolder = _site.path()}};
};

/// Text that compresses as a page's files do, some kilobytes of it.
std::string pageLike(const std::string& name) {
    std::string bytes;
    // The number starts again after 96, so the same 97 lines come about twenty times over and gzip
    // shrinks them well. The name makes each file's text its own.
    for (int line = 0; line < 2000; ++line) bytes += name + " line " + std::to_string(line % 97) + ";\n";
    return bytes;
}

TEST_F(ServerSite, ServesTheSiteAndNothingOutsideIt) {
    put("game.wasm", "code");
    put("art/tile.svg", "<svg/>");
    // The first two links stay within the site and must work. The other three lead out of it,
    // through a folder, to a single file and to the server's own data, and must not.
    fs::create_symlink(_site.path() + "/art/tile.svg", _site.path() + "/tile.svg");
    fs::create_symlink(_site.path() + "/art", _site.path() + "/pictures");
    fs::create_symlink(_outside.path(), _site.path() + "/etc");
    fs::create_symlink(_outside.path() + "/passwd", _site.path() + "/art/passwd");
    fs::create_symlink(_server.options().dataFolder, _site.path() + "/data");

    // The query has no part in choosing the file, and "/" stands for index.html.
    EXPECT_EQ(get("/?localTesting=true")->body, "page");
    EXPECT_EQ(get("/game.wasm")->get_header_value("Content-Type"), "application/wasm");
    for (const char* path : {"/tile.svg", "/pictures/tile.svg"}) EXPECT_EQ(get(path)->body, "<svg/>") << path;
    // Both folders are made in the same place, so this climbs from one into the other.
    const std::string beside = fs::path(_outside.path()).filename().string() + "/passwd";
    // "%2e" is an encoded dot and "%2f" an encoded slash, so these climb only once decoded. A
    // missing file and a folder without an index get the same 404 as a path that leads out.
    const std::string outside[] = {
        "/etc/passwd",       "/art/passwd",     "/art/../etc/passwd",  "/etc",          "/../" + beside,
        "/%2e%2e/" + beside, "/..%2f" + beside, "/data/server.sqlite", "/nothing.html", "/art"};
    for (const std::string& path : outside) EXPECT_EQ(status(path), 404) << path;
    // The server's own routes still answer when it has a site.
    EXPECT_EQ(status("/support2/global/1point7/test.txt?timestamp=1"), 200);
}

TEST_F(ServerSite, CompressesEveryFileForABrowserThatTakesGzip) {
    const char* const files[] = {"index.html", "game.js", "game.wasm", "page.css", "art/tile.svg", "words.bin"};
    for (const char* file : files) put(file, pageLike(file));
    // A weight of 0 means "not this one", "*" stands for codings that are not named, and names are
    // matched in any case. So "br, *;q=0" rules gzip out without naming it.
    const std::pair<const char*, bool> accepts[] = {
        {"gzip, deflate, br", true}, {"br;q=1.0, GZip;q=0.5", true}, {"*", true}, {"gzip;q=0", false},
        {"identity", false},         {"br, *;q=0", false},
    };
    for (const char* file : files) {
        const std::string bytes = pageLike(file);
        const httplib::Result plain = get(std::string("/") + file);
        EXPECT_EQ(plain->body, bytes) << file;
        EXPECT_FALSE(plain->has_header("Content-Encoding")) << file;
        // Sent with the plain form too, since a cache that holds it must not give it to every
        // browser without looking at what that browser accepts.
        EXPECT_EQ(plain->get_header_value("Vary"), "Accept-Encoding") << file;
        for (const auto& [accepted, gzipped] : accepts) {
            const httplib::Result result = get(std::string("/") + file, {{"Accept-Encoding", accepted}});
            EXPECT_EQ(result->body, bytes) << file << ' ' << accepted;
            EXPECT_EQ(result->get_header_value("Content-Encoding"), gzipped ? "gzip" : "") << file << ' ' << accepted;
            // The body has been unpacked by now, so the length header is what tells how much was
            // sent. Gzipped it must be under a quarter of the file, and plain it must not.
            const size_t sent = std::stoul(result->get_header_value("Content-Length"));
            EXPECT_EQ(sent < bytes.size() / 4, gzipped) << file << ' ' << accepted;
        }
    }
}

TEST_F(ServerSite, AReloadOfAnUnchangedFileIsNotSentAgain) {
    put("game.wasm", pageLike("game"));
    const httplib::Headers takesGzip = {{"Accept-Encoding", "gzip"}};
    // Each form's tag is taken from a full answer first, to be sent back below as a browser would.
    const std::string plainTag = get("/game.wasm")->get_header_value("ETag");
    const std::string gzipTag = get("/game.wasm", takesGzip)->get_header_value("ETag");
    ASSERT_FALSE(plainTag.empty());
    // A cache keeps both answers, so each must have its own tag.
    EXPECT_NE(plainTag, gzipTag);

    // Each case has the tags the client holds, whether it takes gzip, and the status due. A tag
    // counts only for the form that would be sent now: the gzip tag without gzip gives 200. A list
    // matches if one of its tags does, "W/" makes no difference, and "*" matches whatever is
    // there.
    const std::tuple<std::string, bool, int> cases[] = {
        {plainTag, false, 304},    {gzipTag, true, 304},  {"\"other\", W/" + gzipTag, true, 304},
        {"*", false, 304},         {gzipTag, false, 200}, {plainTag, true, 200},
        {"\"other\"", false, 200},
    };
    for (const auto& [tags, gzip, expected] : cases) {
        httplib::Headers headers = {{"If-None-Match", tags}};
        if (gzip) headers.insert(takesGzip.begin(), takesGzip.end());
        const httplib::Result result = get("/game.wasm", headers);
        EXPECT_EQ(result->status, expected) << tags << ' ' << gzip;
        EXPECT_EQ(result->body.empty(), expected == 304) << tags << ' ' << gzip;
        // Its length would be the file's, were it given.
        EXPECT_EQ(result->has_header("Content-Length"), expected != 304) << tags << ' ' << gzip;
        // So that a reload asks each time, and shows a new build at once.
        EXPECT_EQ(result->get_header_value("Cache-Control"), "no-cache") << tags << ' ' << gzip;
    }

    // Replaced while the server runs, so neither the old bytes nor the old tag may be served from
    // memory.
    put("game.wasm", pageLike("the next build"));
    const httplib::Result rebuilt = get("/game.wasm", {{"If-None-Match", plainTag}});
    EXPECT_EQ(rebuilt->status, 200);
    EXPECT_EQ(rebuilt->body, pageLike("the next build"));
    EXPECT_NE(rebuilt->get_header_value("ETag"), plainTag);
}

TEST_F(ServerSite, SendsTheRangeAskedForAndNothingPastTheFile) {
    std::string bytes;
    // The letters repeat every 26 bytes, so a range that is off by one gives a different body.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>('a' + i % 26);
    put("song.mp3", bytes);
    const std::string tag = get("/song.mp3")->get_header_value("ETag");
    const std::string whole = "bytes 0-999/1000";
    // An empty range means that the answer must have no Content-Range.
    struct Case {
        httplib::Headers headers;
        int status;
        std::string body;
        std::string range;
    };
    // A range that runs past the end is cut there: 990-5000 gives the ten bytes 990-999. "-3"
    // means the last three, 997-999. One that starts at 1000 or later has nothing to send and gets
    // 416 with the file's size, also when its number is too large for 64 bits.
    const Case cases[] = {
        {{{"Range", "bytes=10-19"}}, 206, bytes.substr(10, 10), "bytes 10-19/1000"},
        {{{"Range", "bytes=990-5000"}}, 206, bytes.substr(990), "bytes 990-999/1000"},
        {{{"Range", "bytes=995-"}}, 206, bytes.substr(995), "bytes 995-999/1000"},
        {{{"Range", "bytes=-3"}}, 206, bytes.substr(997), "bytes 997-999/1000"},
        {{{"Range", "bytes=-5000"}}, 206, bytes, whole},
        {{{"Range", "bytes=1000-1010"}}, 416, "", "bytes */1000"},
        {{{"Range", "bytes=150000-250000"}}, 416, "", "bytes */1000"},
        {{{"Range", "bytes=-0"}}, 416, "", "bytes */1000"},
        {{{"Range", "bytes=99999999999999999999-"}}, 416, "", "bytes */1000"},
        {{{"Range", "bytes=0-99999999999999999999"}}, 206, bytes, whole},
        {{{"Range", "Bytes=0-3"}}, 206, bytes.substr(0, 4), "bytes 0-3/1000"},
        // Several ranges, an unknown unit or a malformed range may be answered with the whole file.
        {{{"Range", "bytes=0-1, 5-6"}}, 200, bytes, ""},
        {{{"Range", "items=0-1"}}, 200, bytes, ""},
        {{{"Range", "bytes=9-2"}}, 200, bytes, ""},
        {{{"Range", "bytes=a-"}}, 200, bytes, ""},
        {{{"Range", "bytes=10-19"}, {"If-Range", tag}}, 206, bytes.substr(10, 10), "bytes 10-19/1000"},
        // The copy that the range would complete is not this one.
        {{{"Range", "bytes=10-19"}, {"If-Range", "\"stale\""}}, 200, bytes, ""},
        {{{"Range", "bytes=10-19"}, {"If-Range", "W/" + tag}}, 200, bytes, ""},
        {{{"Range", "bytes=10-19"}, {"If-Range", "Tue, 01 Jan 2030 00:00:00 GMT"}}, 200, bytes, ""},
    };
    for (const Case& test : cases) {
        // For a single header both ends are the same one, and its value appears twice in the
        // message.
        const std::string asked = test.headers.begin()->second + ' ' + test.headers.rbegin()->second;
        const httplib::Result result = get("/song.mp3", test.headers);
        EXPECT_EQ(result->status, test.status) << asked;
        EXPECT_EQ(result->body, test.body) << asked;
        EXPECT_EQ(result->get_header_value("Content-Range"), test.range) << asked;
    }

    // An empty file has no first byte, and its last bytes are all of it.
    put("empty.txt", "");
    const httplib::Result first = get("/empty.txt", {{"Range", "bytes=0-"}});
    EXPECT_EQ(first->status, 416);
    EXPECT_EQ(first->get_header_value("Content-Range"), "bytes */0");
    const httplib::Result last = get("/empty.txt", {{"Range", "bytes=-5"}});
    EXPECT_EQ(last->status, 200);
    EXPECT_EQ(last->body, "");

    // Only the site reads a range.
    const httplib::Result probe = get("/support2/global/1point7/ping?timestamp=1", {{"Range", "bytes=9-2"}});
    // The malformed range changes nothing here.
    EXPECT_EQ(probe->status, 200);
    EXPECT_EQ(probe->body, "online\n");
}

TEST_F(ServerSite, AFileLargerThanTheCacheIsServedPlainRatherThanCompressedForEachRequest) {
    // One byte more than the cache may hold, so a compressed form could not be kept and would have
    // to be made anew for each request.
    put("huge.txt", std::string(server::Site::CACHE_BYTES + 1, 'a'));
    // Its head alone, which tells as much and saves taking in the body.
    httplib::Client client(_server.url());
    client.set_read_timeout(60);
    // Asked twice, so the second answer must be plain as well, whatever the server kept from the
    // first.
    for (int i = 0; i < 2; ++i) {
        const httplib::Result result = client.Head("/huge.txt", {{"Accept-Encoding", "gzip"}});
        EXPECT_EQ(result->status, 200);
        EXPECT_FALSE(result->has_header("Content-Encoding"));
        EXPECT_EQ(result->get_header_value("Content-Length"), std::to_string(server::Site::CACHE_BYTES + 1));
    }
}

} // namespace zd
