#pragma once

#include "FaultyNetwork.h"
#include "drive/Interpreter.h"
#include "support/Driver.h"
#include "support/StandInServer.h"
#include "support/TemporaryFolder.h"

namespace zd {

/// The whole app inside the test's own process, where its games can be short and its network faulty. There can be one
/// at a time. It fails the test if it logs any error but a failed call's.
class InProcessApp : public Driver::Link {
public:
    static constexpr int GAME_SECONDS = 2;

    /// `beforeLaunch` can spoil the very first requests.
    InProcessApp(StandInServer& server, const std::function<void(FaultyNetwork&)>& beforeLaunch);
    ~InProcessApp() override;

    std::optional<std::string> exchange(const std::string& line) override { return _interpreter.execute(line); }
    std::string log() const override { return _log; }
    const std::string& folder() const override { return _folder.path(); }
    std::optional<std::vector<Driver::Node>> peek() const override;

private:
    TemporaryFolder _folder;
    std::string _log;
    HeadlessHost _host{{.patience = Seconds(60)}};
    Interpreter _interpreter{_host};
};

} // namespace zd
