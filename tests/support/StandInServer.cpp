/*
 * Runs the server inside the test's own process, and beside it keeps a database object on the same
 * data folder. The helpers that add or read users, games and challenges go through that object, so
 * they need no running server. A bound socket holds the port for the object's whole life, which
 * lets the server stop and start again under one address.
 */
#include "support/StandInServer.h"

#include "server/Challenges.h"
#include "server/Secrets.h"
#include "server/Server.h"

#include <netinet/in.h>
#include <system_error>
#include <unistd.h>

namespace zd {

namespace {

/// Binds a socket without listening on it. The server can still take the port, but while it is stopped the system
/// gives the port to no other test.
int holdPort(int& port) {
    const int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // The order matters. Binding without SO_REUSEADDR takes a port that no other socket shares;
    // setting it afterwards lets a server that sets it too bind the same port, as long as the
    // holder does not listen. With port 0 the system picks one, and getsockname reads it back.
    if (bind(holder, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        getsockname(holder, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::system_error(errno, std::generic_category(), "No free port");
    port = ntohs(address.sin_port);
    return holder;
}

std::vector<int> numbersIn(const std::vector<server::Row>& rows) {
    std::vector<int> numbers;
    for (const server::Row& row : rows) numbers.push_back(static_cast<int>(row.number(0)));
    return numbers;
}

} // namespace

StandInServer::StandInServer(server::Options options) : _options(std::move(options)) {
    // The folder and the hash cost replace whatever the caller gave, while the secrets below are
    // filled in only if empty.
    _options.dataFolder = _dataFolder.path();
    _options.hashCost = server::HashCost::Minimal;
    if (_options.integrity.empty()) _options.integrity = "7919,4660,1048575,13,101";
    if (_options.errorProjectId.empty()) _options.errorProjectId = "123456";
    if (_options.errorApiKey.empty()) _options.errorApiKey = server::generateToken().substr(0, 32);
    // This writes the real port back into the options, so each later start asks for the same one.
    _portHolder = holdPort(_options.port);
    _database = std::make_unique<server::Database>(_options.dataFolder);
    start();
    _url = _server->url();
}

StandInServer::~StandInServer() {
    // The server lets go of the port before its holder does. The members then go in reverse order,
    // the database before its folder.
    stop();
    close(_portHolder);
}

void StandInServer::stop() {
    _server.reset();
}

void StandInServer::start() {
    // The old server must be gone first: the assignment alone would build the new one while the
    // old still held the port.
    stop();
    _server = std::make_unique<server::Server>(_options, _hooks);
}

int StandInServer::addUser(const std::string& name, const std::string& password, const std::string& school) {
    return static_cast<int>(server::Accounts(*_database).put(name, password, school, _options.hashCost));
}

void StandInServer::invite(int sender, int receiver) {
    server::Buddies(*_database).invite(sender, receiver);
}

void StandInServer::makeBuddies(int student, int other) {
    invite(student, other);
    // The invited one accepts, so the arguments swap: for (1, 2), 1 invites 2, then 2 accepts 1.
    server::Buddies(*_database).accept(other, student);
}

void StandInServer::addGame(int student, int score, int challengedBuddy) {
    server::Games games(*_database);
    const std::string letters = _options.letters.empty() ? server::Games::dealLetters() : _options.letters;
    // A game goes through issue, activate and save in turn, and is reported as a challenge only
    // once it has its score.
    const server::Id game = games.issue(student, letters).id;
    games.activate(student, game);
    games.save(student, game, score, "");
    if (challengedBuddy != 0) server::Challenges(*_database).report(student, challengedBuddy, game);
}

void StandInServer::answerChallenge(int student, int score, int buddy) {
    server::Games games(*_database);
    server::Challenges challenges(*_database);
    for (const server::Challenge& challenge : challenges.of(student)) {
        // Other buddies' challenges are passed over. Each one listed from this buddy gets a game
        // of its own with the same score.
        if (challenge.buddy != buddy) continue;
        const server::Id game = challenges.issueAnswer(student, challenge.id).value().id;
        games.activate(student, game);
        games.save(student, game, score, "");
        challenges.report(student, buddy, game);
    }
}

std::vector<int> StandInServer::scores(int student) {
    return numbersIn(
        _database->query("SELECT score FROM games WHERE student = ? AND score NOT NULL ORDER BY id", {student}));
}

std::string StandInServer::lastSave(int student) {
    // The highest id comes first, so this is the latest game with a score. The student must have
    // one.
    constexpr const char* SQL = "SELECT details FROM games WHERE student = ? AND score NOT NULL ORDER BY id DESC";
    return _database->first(SQL, {student}).value().text(0);
}

std::vector<int> StandInServer::challengeScores(int student) {
    // The join drops games that belong to no challenge.
    constexpr const char* SQL = R"(
        SELECT score FROM games JOIN challenges ON games.id IN (opening_game, answering_game)
        WHERE student = ? ORDER BY games.id)";
    return numbersIn(_database->query(SQL, {student}));
}

int StandInServer::practiceGames() {
    // A sum over no rows is NULL, which ifnull turns into 0; an aggregate query still gives one
    // row.
    return static_cast<int>(_database->first("SELECT ifnull(sum(games), 0) FROM practice_reports")->number(0));
}

std::vector<std::string> StandInServer::notices() {
    std::vector<std::string> notices;
    for (const server::Row& row : _database->query("SELECT json FROM notices ORDER BY id"))
        notices.push_back(row.text(0));
    return notices;
}

} // namespace zd
