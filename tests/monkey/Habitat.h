#pragma once

#include "Dice.h"
#include "platform/host/headless/HeadlessHost.h"
#include "support/StandInServer.h"

#include <deque>

namespace zd {

/// One run of the whole app for a monkey: a device, a server with a class of students, and an uneven network between
/// them. The seed decides all of it.
class Habitat {
public:
    static constexpr const char* STUDENTS[] = {"mia", "leo", "ava", "ben", "cleo", "dan", "eve", "finn", "gus", "zara"};
    static constexpr const char* PASSWORD = "Tadpole-42";

    explicit Habitat(uint64_t seed);
    ~Habitat();

    HeadlessHost& host() { return *_host; }

    /// Throws std::logic_error once the app has let the password slip, or reported any error but a lost call.
    void checkForErrors() const;
    /// Adds a line to the app's own log.
    void note(std::string_view line);
    std::string endOfLog() const;

    bool online = true;

private:
    void enrolStudents();
    HttpAnswer relay(const HttpRequest& wire);

    Dice _dice;
    StandInServer _server;
    std::deque<std::string> _log;
    std::string _fault;
    int _lostCalls = 0;
    std::shared_ptr<CurlBackend> _realNetwork;
    std::optional<HeadlessHost> _host;
};

} // namespace zd
