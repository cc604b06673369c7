#include "Habitat.h"

#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"
#include "platform/core/Console.h"
#include "startup/Startup.h"
#include "support/MemoryStore.h"
#include "support/VirtualNetwork.h"
#include "zendrill/model/ZDConfig.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/rules/GameRules.h"

namespace zd {
namespace {

// The first size is listed twice and so comes up in two of five draws. The delays below are
// weighted in the same way.
constexpr std::pair<int, int> SCREENS[] = {{1024, 768}, {1024, 768}, {1280, 800}, {800, 600}, {1366, 768}};
/// In seconds. Short games end more often.
constexpr int GAME_LENGTHS[] = {8, 15, 30, ZendrillVO::DEFAULT_GAME_LENGTH};
/// In milliseconds.
constexpr double DELAYS[] = {1, 1, 1, 1, 20, 20, 50, 100, 300, 1500};
constexpr size_t LOG_LINES = 60;

} // namespace

// The server's letters are drawn from _dice in the initializer list, so _dice must stay declared
// before _server.
Habitat::Habitat(uint64_t seed)
    : _dice(seed), _server({.letters = std::string(_dice.pick(GameRules::LIVE_TV_LETTERS_AR))}) {
    enrolStudents();
    // Set before the app is configured, so that lines written during the start are searched for
    // the password too.
    Console::getInstance().setSink([this](std::string_view line) {
        if (line.find(PASSWORD) != line.npos) _fault = "The password is in the log";
        note(line);
    });
    // Keeps the first fault, as later ones may only follow from it. Lost calls are counted
    // instead, and checkForErrors compares that count with the logger's total.
    QLLogger::setErrorObserver([this](const QLError& error, const LogValues& values) {
        // A call that is lost with the network is reported by design.
        if (QLJson::field(values.json(), "status") == 0 || QLJson::field(values.json(), "httpStatus") == 0)
            ++_lostCalls;
        else if (_fault.empty())
            _fault = error.message() + " " + QLJson::stringify(values.json());
    });

    const auto [width, height] = _dice.pick(SCREENS);
    const Options options{.width = width, .height = height, .server = _server.url()};
    configureApp(options);
    ZDConfig::getInstance().integrity = *IntegrityConstants::parse(_server.integrity());
    ZendrillVO::getInstance().setGameLength(_dice.pick(GAME_LENGTHS));

    _host.emplace(HeadlessOptions{.width = width, .height = height, .seed = seed, .touch = seed % 2 == 1});
    MemoryStore::install();
    // Kept for relay, which sends through it after the virtual network has been installed for the
    // app.
    _realNetwork = CurlBackend::install();
    VirtualNetwork::install([this](const HttpRequest& wire) { return relay(wire); },
                            [this] { return Milliseconds(_dice.pick(DELAYS)); });
    startApp(options);
}

Habitat::~Habitat() {
    // The observer holds a pointer to this object and must not outlive it.
    QLLogger::setErrorObserver(nullptr);
}

void Habitat::enrolStudents() {
    std::vector<int> earlier;
    for (const char* name : STUDENTS) {
        const int student = _server.addUser(name, PASSWORD, _dice.oneIn(2) ? "Fernhill" : "");
        // Meets each pair once. One pair in four stays strangers, 3/4 of 1/4 = 3/16 get an
        // invitation, and the other 9/16 become buddies, half of them with a game.
        for (const int other : earlier) {
            if (_dice.oneIn(4)) continue;
            const auto [first, second] = _dice.oneIn(2) ? std::pair(student, other) : std::pair(other, student);
            if (_dice.oneIn(4)) {
                _server.invite(first, second);
                continue;
            }
            _server.makeBuddies(first, second);
            if (_dice.oneIn(2)) _server.addGame(first, _dice.below(500), second);
        }
        earlier.push_back(student);
    }
}

HttpAnswer Habitat::relay(const HttpRequest& wire) {
    // Stands as the answer while offline; a real answer replaces it.
    HttpAnswer answer{.failure = "No connection"};
    if (online) {
        const auto exchange = _realNetwork->send(wire, [&](HttpAnswer real) { answer = std::move(real); });
        // The callback writes to a local variable, so the exchange has to be over before this
        // function returns.
        _realNetwork->settle(std::chrono::minutes(1));
    }
    note(wire.method + " " + wire.url.substr(0, wire.url.find('?')) + ": " + std::to_string(answer.status));
    return answer;
}

void Habitat::checkForErrors() const {
    // Errors beyond the lost calls count even if no fault text was kept.
    if (!_fault.empty() || QLLogger::errorCount() > _lostCalls) throw std::logic_error("Error: " + _fault);
}

void Habitat::note(std::string_view line) {
    if (_log.size() == LOG_LINES) _log.pop_front();
    _log.emplace_back(line);
}

std::string Habitat::endOfLog() const {
    std::string text;
    for (const std::string& line : _log) text += line + '\n';
    return text;
}

} // namespace zd
