#pragma once

#include "common/api/QLController.h"
#include "common/api/SharedCommands.h"
#include "common/model/Settings.h"
#include "common/tools/QLNotifications.h"
#include "support/LoopbackServer.h"
#include "support/ModelTest.h"
#include "support/NotificationRecorder.h"
#include "support/ScriptedProbe.h"

namespace zd {

/// A core with the shared commands, a loopback server for every address, and a probe that says what the test sets.
class ApiTest : public ModelTest {
protected:
    using Names = QLNotifications;
    using Texts = std::vector<std::string>;

    /// The virtual clock's calendar time until a test moves it.
    static inline const std::string NOW = "1800000000000";

    ApiTest() {
        launch();
        Settings::getInstance().useServer(server.url());
        ScriptedProbe::install(online);
        registerSharedCommands(core);
        core.registerMediator(_recorder);
    }

    /// Lets the transfers under way end, while no time passes.
    void settle() { runFrames(0); }
    static void pass(Milliseconds time) { Clock::getInstance().advanceTo(Clock::getInstance().now() + time); }

    /// What the core's mediators heard since the last call: each name without its prefix, and any text or flag.
    Texts takeHeard() { return _recorder->takeShort(); }
    const Body& lastBody() const { return _recorder->notes.back().body; }

    LoopbackServer server;
    bool online = true;
    Facade& core = Facade::obtain<Facade>("core");

private:
    std::shared_ptr<NotificationRecorder> _recorder = make<NotificationRecorder>(
        "Recorder",
        Mediator::Interests{Names::SHOW_SAVING_POPUP, Names::HIDE_SAVING_POPUP, Names::SHOW_ERROR_POPUP,
                            Names::SHOW_RETRY_ERROR_POPUP, Names::SHOW_NO_CONNECTION_POPUP, Names::SHOW_TIP_POPUP,
                            Names::SHOW_AWARD_SUCCESS_POPUP, Names::USER_VO_UPDATED, Names::SPEND_CREDITS_SUCCESS,
                            Names::EXERCISE_SEND_REPORT_SUCCESS, Names::RECEIVED_USER_DATA});
};

} // namespace zd
