/*
 * Tests the server's services apart from games, at three levels. Some tests send requests to the
 * fixture's running server, others open its database directly on a temporary folder, and the last
 * group runs the built program as a child process. That program shares the fixture's data folder,
 * so a user added by one process can sign in at the other.
 */
#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Server.h"
#include "support/TemporaryFolder.h"
#include "tools/server/ServerTest.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <httplib.h>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zd {

using ServerServices = ServerTest;

TEST_F(ServerServices, VersionsAreComparedNumberByNumber) {
    const auto judge = [&](const char* version) {
        const Json body = {{"osType", "Android"}, {"version", version}};
        return fetch(_server.url(), "POST", "/api/app_version/validate", body.dump()).json().at("code");
    };
    EXPECT_EQ(judge("0.1"), "OK");

    // The new limits are set before start(), and the verdicts below follow them.
    _server.options().minimumVersion = "1.9.0";
    _server.options().latestVersion = "1.10";
    _server.start();
    // 1.8.12 is below 1.9.0 although 12 is more than 0. 1.9 equals 1.9.0, as a missing part counts
    // as zero, so it is not forced; yet it is older than 1.10, which a comparison as text would
    // deny.
    const std::pair<const char*, const char*> cases[] = {
        {"1.8.12", "FORCE_UPGRADE"}, {"1.9", "REQUEST_UPGRADE"}, {"1.10.0", "OK"}, {"2", "OK"}};
    for (const auto& [version, code] : cases) EXPECT_EQ(judge(version), code) << version;
}

TEST_F(ServerServices, BadInputGetsAClientError) {
    // A parser that calls itself for each bracket could run out of stack at this depth.
    const std::string nested = R"({"osType":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // A body that is empty, broken or not an object gets 400 from the token route, and a field of
    // the wrong type 422. The game id of twenty nines does not fit in 64 bits, and must be
    // reported as unknown rather than wrap round to some other game.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"/oauth/token", "", 400},
        {"/oauth/token", "{", 400},
        {"/oauth/token", "[]", 400},
        {"/oauth/token", R"({"grant_type":"other"})", 400},
        {"/oauth/token", R"({"grant_type":"password","username":1,"password":"x"})", 422},
        {"/api/app_version/validate", R"({"osType":"Linux","version":"1"})", 422},
        {"/api/app_version/validate", R"({"osType":"iOS","version":"1..2"})", 422},
        {"/api/app_version/validate", nested, 422},
        {"/api/games/practice", R"({"practice":1,"count":1})", 422},
        {"/api/games/99999999999999999999/activate", Json{{"auth_token", _mia.token}}.dump(), 404},
        {"/api/nothing", "{}", 404},
    };
    // The body is cut to 60 characters in the message, or the nested one would flood the output.
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(fetch(_server.url(), "POST", path, body).status, status) << path << ' ' << body.substr(0, 60);
    EXPECT_EQ(fetch(_server.url(), "POST", "/api/games", "{}", "text/plain").status, 415);
    // Unpacked, a small body could be any size.
    const httplib::Result packed =
        httplib::Client(_server.url())
            .Post("/api/games/practice", {{"Content-Encoding", "gzip"}}, "{}", "application/json");
    // The result must hold an answer before it is dereferenced below.
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->status, 415);
}

TEST_F(ServerServices, RefusesABodyInChunks) {
    // Chunks would be read whole before their size could be checked, so a huge one could take all memory. A small
    // body shows it as well. The server may close the connection before the client has sent its chunks, so the
    // refusal is not always read.
    httplib::Client client(_server.url());
    // The report is a good one that would count if it came with a length, so the chunks alone are
    // the reason to refuse it.
    const std::string report = R"({"practice":{"competition_id":1},"count":1})";
    // No length is given to Post() with this provider, so httplib sends the body chunked. One
    // write makes one chunk, and done() sends the end mark.
    const auto sendInChunks = [&](size_t, httplib::DataSink& sink) {
        sink.write(report.data(), report.size());
        sink.done();
        return true;
    };
    const httplib::Result result = client.Post("/api/games/practice", sendInChunks, "application/json");
    if (result) {
        EXPECT_EQ(result->status, 411);
    }
    // This holds whether or not the refusal was read, so the test still checks something when the
    // connection was cut.
    EXPECT_EQ(_server.practiceGames(), 0);
}

TEST_F(ServerServices, ANoticeNeedsTheProjectsKey) {
    const std::string notice = R"({"errors":[{"type":"Error","message":"Oops","backtrace":[]}]})";
    const auto post = [&](const std::string& project, const std::string& key) {
        return fetch(_server.url(), "POST", "/api/v3/projects/" + project + "/notices?key=" + key, notice).status;
    };
    const server::Options& options = _server.options();
    // A right project with a wrong key, then a right key with a wrong project: both must match.
    EXPECT_EQ(post(options.errorProjectId, "other"), 401);
    EXPECT_EQ(post("1", options.errorApiKey), 401);
    EXPECT_EQ(post(options.errorProjectId, options.errorApiKey), 201);
    // The one accepted notice is kept byte for byte, and the two refused ones left nothing.
    EXPECT_EQ(_server.notices(), std::vector{notice});
}

TEST_F(ServerServices, ClientsThatSendSlowlyHoldUpNoOneElse) {
    // Far more of them than the server has threads, each sending half of its first line and no more.
    struct SlowClient {
        int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Closes the socket also when an ASSERT below leaves the test early.
        ~SlowClient() { close(socket); }
    };
    // Made in place at their full number. A copy would share its socket with the original, and
    // whichever went first would close it for both, so do not grow this vector.
    std::vector<SlowClient> slow(64);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(_server.port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    for (const SlowClient& client : slow) {
        ASSERT_EQ(connect(client.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // These nine bytes have no line end, so the server has to go on waiting for the rest.
        // MSG_NOSIGNAL turns a closed connection into an error instead of a signal.
        ASSERT_GT(::send(client.socket, "GET /api/", 9, MSG_NOSIGNAL), 0);
    }
    // All 64 connections are still open here, as they close at the end of the test. The read must
    // be answered all the same.
    EXPECT_EQ(read(_mia, "top_scores"), Json::array());
}

TEST_F(ServerServices, RefusesToStartOnATakenPortOrUnsoundConstants) {
    // The copy names the port that the fixture's server is listening on.
    server::Options options = _server.options();
    EXPECT_THROW(server::Server{options}, std::runtime_error);
    // Port 0 lets the system pick a free one, so what is thrown below can come only from the
    // constants. There must be exactly five, all of them numbers.
    options.port = 0;
    for (const char* integrity : {"", "1,2,3,4", "1,2,3,4,5,6", "1,2,3,4,x"}) {
        options.integrity = integrity;
        EXPECT_THROW(server::Server{options}, std::invalid_argument) << integrity;
    }
}

TEST(ServerData, IsForItsOwnerOnlyWhateverTheFolder) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    // Mode 0755 lets others into the folder, so the files' own modes are all that keeps them out.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const auto expectPrivate = [&](const char* when) {
        for (const auto& entry : fs::directory_iterator(folder.path()))
            EXPECT_EQ(static_cast<int>(entry.status().permissions()), 0600) << entry.path().filename() << ' ' << when;
    };
    {
        // Whatever the process's own mask would let through.
        const mode_t mask = umask(0);
        server::Database database(folder.path());
        // The mask belongs to the whole process, so it is put back as soon as the database is
        // open.
        umask(mask);
        server::Accounts(database).put("zara", "secret", "", server::HashCost::Minimal);
        // SQLite keeps the -shm and -wal files beside the database while it is open in WAL mode,
        // and they hold the same data, so they need the same mode.
        EXPECT_EQ(folder.fileNames(),
                  (std::multiset<std::string>{"server.sqlite", "server.sqlite-shm", "server.sqlite-wal"}));
        expectPrivate("while open");
    }
    // As an earlier server left it.
    fs::permissions(folder.path() + "/server.sqlite", fs::perms::others_read | fs::perms::group_read,
                    fs::perm_options::add);
    // The first database was closed at the end of its block, so this is a fresh opening, which has
    // to take the added read bits away again.
    const server::Database again(folder.path());
    expectPrivate("opened again");
}

TEST(ServerData, RefusesALinkForItsFolderOrFilesAndChangesNothingWhereItLeads) {
    namespace fs = std::filesystem;
    // Everything in a folder: each file's name, mode, and a hash of its bytes.
    const auto contents = [](const fs::path& folder) {
        std::map<std::string, std::pair<int, size_t>> contents;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            std::string bytes;
            if (entry.is_regular_file()) {
                std::ifstream file(entry.path(), std::ios::binary);
                bytes.assign(std::istreambuf_iterator<char>(file), {});
            }
            contents[entry.path()] = {static_cast<int>(entry.status().permissions()), std::hash<std::string>()(bytes)};
        }
        return contents;
    };
    // Each pair is the link's place under the root and what it points to under "elsewhere".
    // Opening a link to "missing" for writing could create the file there, which the comparison of
    // contents would show as a new entry.
    const std::pair<const char*, const char*> links[] = {{"data", "folder"},
                                                         {"data/server.sqlite", "file"},
                                                         {"data/server.sqlite", "missing"},
                                                         {"data/server.sqlite-wal", "missing"},
                                                         {"data/server.sqlite-shm", "file"}};
    for (const auto& [link, target] : links) {
        SCOPED_TRACE(std::string(link) + " -> " + target);
        const TemporaryFolder root;
        const fs::path elsewhere = fs::path(root.path()) / "elsewhere";
        fs::create_directories(elsewhere / "folder");
        std::ofstream(elsewhere / "file") << "someone else's";
        // Mode 0604 differs from the 0600 that the database gives its own files, so a change of
        // mode through the link would show.
        fs::permissions(elsewhere / "file", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        fs::create_directories(root.path() + "/data");
        // When the link is "data" itself, the empty folder just made has to give way to it. For
        // the other links there is nothing to remove yet, which is no error.
        fs::remove(root.path() + "/" + link);
        fs::create_symlink(elsewhere / target, root.path() + "/" + link);
        // Taken after the link is made and before a database is opened, so a difference later is
        // the database's doing.
        const auto before = contents(elsewhere);

        // The same folder by another name as well.
        for (const char* folder : {"/data", "/data/."})
            EXPECT_THAT([&] { server::Database{root.path() + folder}; },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is a symbolic link")))
                << folder;
        EXPECT_EQ(contents(elsewhere), before);
    }

    // A link above the folder leads to it, as a home folder often is one.
    const TemporaryFolder root;
    // The link leads back to the root itself, so home/data is the root's own data folder, which
    // the database has to create.
    fs::create_directory_symlink(root.path(), root.path() + "/home");
    const server::Database database(root.path() + "/home/data/");
    EXPECT_THAT(root.fileNames(), testing::Contains("server.sqlite"));
}

// Runs the server program through a shell. launch() returns its output, from which the process id
// must be read before anything else, and pclose() then waits for the program and gives its exit
// status.
class ServerProgram : public ServerTest {
protected:
    /// Runs the program on the fixture's data. The first line of its output is its process id.
    FILE* launch(const std::string& arguments) {
        // exec replaces the shell with the program, which so keeps the id that echo printed, and a
        // signal sent to that id reaches it. The arguments come last and unquoted, so they can
        // hold a redirection or a here-document.
        const std::string command = "echo $$; export ZENDRILL_INTEGRITY=1,2,3,4,5; exec '" SERVER_PROGRAM "' --data '" +
                                    _server.options().dataFolder + "' " + arguments;
        return popen(command.c_str(), "r");
    }

    static std::string readLine(FILE* output) {
        std::string line;
        // The end of the output ends a line too, so an empty line and no line look alike.
        for (int c = fgetc(output); c != EOF && c != '\n'; c = fgetc(output)) line += static_cast<char>(c);
        return line;
    }

    /// What it printed, or nothing if it failed.
    std::optional<std::string> addUser(const std::string& arguments) {
        FILE* output = launch("add-user " + arguments);
        // Skips the process id.
        readLine(output);
        const std::string printed = readLine(output);
        // Success without output gives an empty string, which differs from nullopt.
        return pclose(output) == 0 ? std::optional(printed) : std::nullopt;
    }
};

TEST_F(ServerProgram, AddsAUserWhileAServerRuns) {
    const std::string password = addUser("zara").value();
    EXPECT_THAT(password, testing::MatchesRegex("[a-z2-9]{8,20}"));
    EXPECT_EQ(grant("zara", password).status, 200);

    // A password that was chosen is not printed. For a user who exists already, it replaces the
    // old one.
    EXPECT_EQ(addUser("zara --password-stdin <<END\nchosen\nEND"), "");
    // A password with a space, an empty one, and a name of 21 characters.
    for (const char* untypable :
         {"zara --password-stdin <<END\ntwo words\nEND", "zara --password-stdin </dev/null", "twenty-one-characters"})
        EXPECT_EQ(addUser(untypable), std::nullopt) << untypable;
    // The old password has stopped working, and the refused attempts did not displace the chosen
    // one.
    EXPECT_EQ(grant("zara", password).status, 401);
    EXPECT_EQ(grant("zara", "chosen").status, 200);
}

TEST_F(ServerProgram, PrintsItsAddressAndStopsCleanly) {
    // Frees the port, which the program is to take over along with the data.
    _server.stop();
    FILE* output = launch("--round 2 --port " + std::to_string(_server.port()));
    const int process = std::stoi(readLine(output));
    // Waits for the program to say that it is listening; a request sent earlier could find nobody
    // there.
    EXPECT_EQ(readLine(output), "Listening on " + _server.url());
    EXPECT_THAT(call(_mia, "GET", "/tokens/setup").body, testing::HasSubstr(R"("currentRoundNumber":2)"));
    kill(process, SIGTERM);
    // Zero means that it exited by itself, as a process ended by the signal would give another
    // status.
    EXPECT_EQ(pclose(output), 0);
}

TEST_F(ServerProgram, KeepsItsDataUnderAnAbsoluteFolderOnly) {
    const TemporaryFolder folder;
    const auto run = [&](const std::string& environment) {
        // The command runs inside the folder, so data put under the relative XDG_DATA_HOME would
        // turn up there and be seen below.
        const std::string command = "cd '" + folder.path() + "' && env " + environment +
                                    " XDG_DATA_HOME=relative ZENDRILL_INTEGRITY=1,2,3,4,5 '" SERVER_PROGRAM
                                    "' add-user zara >/dev/null 2>&1";
        return std::system(command.c_str());
    };
    // With a relative XDG_DATA_HOME and no HOME there is no absolute folder to use, so the program
    // must fail.
    EXPECT_NE(run("-u HOME"), 0);
    EXPECT_EQ(run("HOME='" + folder.path() + "/zara'"), 0);
    // A second database under "relative" would add a name here.
    EXPECT_THAT(folder.fileNames(), testing::ElementsAre("server.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/zara/.local/share/zendrill/server/server.sqlite"));
}

} // namespace zd
