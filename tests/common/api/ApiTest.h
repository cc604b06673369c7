#pragma once

#include "common/api/QLController.h"
#include "common/api/SharedCommands.h"
#include "common/model/NetworkStatusVO.h"
#include "common/model/Settings.h"
#include "common/tools/QLNotifications.h"
#include "support/LoopbackServer.h"
#include "support/ModelTest.h"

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
        NetworkStatusVO::getInstance().setMonitorFactory([this](const std::string&) { return make<Probe>(online); });
        NetworkStatusVO::getInstance().setupURLMonitor();
        registerSharedCommands(core);
        core.registerMediator(make<Listener>(_heard));
    }

    /// Lets the transfers under way end, while no time passes.
    void settle() { runFrames(0); }
    static void pass(Milliseconds time) { Clock::getInstance().advanceTo(Clock::getInstance().now() + time); }

    /// What the core's mediators heard since the last call: each name without its prefix, and any text or flag.
    Texts takeHeard() {
        Texts heard;
        for (const Notification& note : std::exchange(_heard, {})) {
            heard.push_back(note.name.substr(Names::NOTIFICATION_KEY.size()));
            if (note.body.find<std::string>()) heard.back() += ": " + note.body.text();
            if (const bool* flag = note.body.find<bool>()) heard.back() += *flag ? ": true" : ": false";
        }
        return heard;
    }
    const Body& lastBody() const { return _heard.back().body; }

    LoopbackServer server;
    bool online = true;
    Facade& core = Facade::obtain<Facade>("core");

private:
    struct Probe : URLMonitor {
        explicit Probe(const bool& online) : online(online) {}
        void startInitialSetup() override {}
        void deactivate() override {}
        void reactivate() override {}
        std::string_view currentStatus() const override { return online ? STATUS_ONLINE : STATUS_OFFLINE; }

        const bool& online;
    };

    struct Listener : Mediator {
        explicit Listener(std::vector<Notification>& heard) : Mediator("Listener"), heard(heard) {}
        Interests listNotificationInterests() const override {
            return {Names::SHOW_SAVING_POPUP,        Names::HIDE_SAVING_POPUP,
                    Names::SHOW_ERROR_POPUP,         Names::SHOW_NO_CONNECTION_POPUP,
                    Names::SHOW_AWARD_SUCCESS_POPUP, Names::USER_VO_UPDATED,
                    Names::SPEND_CREDITS_SUCCESS,    Names::EXERCISE_SEND_REPORT_SUCCESS,
                    Names::RECEIVED_USER_DATA};
        }
        void handleNotification(const Notification& note) override { heard.push_back(note); }

        std::vector<Notification>& heard;
    };

    std::vector<Notification> _heard;
};

} // namespace zd
