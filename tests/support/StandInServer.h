#pragma once

#include "server/Options.h"
#include "support/TemporaryFolder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zd {

namespace server {
class Database;
class Server;
} // namespace server

/// The real stand-in server, running inside the test on a free port and a temporary folder that goes with it.
class StandInServer {
public:
    /// Starts the server. The data folder, the hash cost and any secret left empty are filled in.
    explicit StandInServer(server::Options options = {});
    ~StandInServer();

    /// For `--server`. It stays the same over a stop and a start.
    const std::string& url() const { return _url; }
    int port() const { return _options.port; }
    /// For ZENDRILL_INTEGRITY.
    const std::string& integrity() const { return _options.integrity; }
    /// A change takes effect at the next `start()`.
    server::Options& options() { return _options; }
    server::Hooks& hooks() { return _hooks; }

    /// Connections are refused from now on.
    void stop();
    /// Starts afresh on the same port and data; tokens stay valid.
    void start();

    // The rest reaches the data directly, whether or not the server is running.

    /// Makes the student, or resets the password and ends their tokens. Returns their id.
    int addUser(const std::string& name, const std::string& password, const std::string& school = "");
    void invite(int sender, int receiver);
    void makeBuddies(int student, int other);
    /// Saves a game for the student, and with it challenges the buddy if one is given.
    void addGame(int student, int score, int challengedBuddy = 0);
    /// Saves a game that answers the buddy's waiting challenge.
    void answerChallenge(int student, int score, int buddy);

    /// Every score that the student has saved, oldest first.
    std::vector<int> scores(int student);
    /// What the student's last save said beside its score, as a JSON text.
    std::string lastSave(int student);
    /// Every score that the student has in a challenge, as its opener or in answer, oldest first.
    std::vector<int> challengeScores(int student);
    /// The sum of the practice reports.
    int practiceGames();
    /// The JSON texts of the error notices, oldest first.
    std::vector<std::string> notices();

private:
    TemporaryFolder _dataFolder;
    server::Options _options;
    server::Hooks _hooks;
    std::string _url;
    std::unique_ptr<server::Database> _database;
    std::unique_ptr<server::Server> _server;
    int _portHolder = -1;
};

} // namespace zd
