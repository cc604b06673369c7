#pragma once

#include "common/shell/QLFacade.h"
#include "common/shell/QLLauncherJunctionMediator.h"
#include "common/shell/QLLauncherMediator.h"
#include "common/shell/QLMediator.h"
#include "common/shell/QLModuleJunctionMediator.h"
#include "common/shell/QLModuleMediator.h"
#include "common/ui/popups/NotificationPopupView.h"
#include "support/ModelTest.h"
#include "support/NotificationRecorder.h"
#include "support/StageSearch.h"

namespace zd {

/// The smallest game module. Its view gets a plain QLMediator, and its exit takes the launcher to an empty view.
class TestModule : public QLModule {
public:
    static constexpr std::string_view KEY = "TestModule";
    static constexpr std::string_view EXIT_MESSAGE = "TestModule.exit";

    TestModule() : QLModule(KEY) {}

    using QLModule::_optOutOfClearParentViews;
    using QLModule::cancelAssetLoading;
    using QLModule::createCurView;

private:
    struct JunctionEnd : QLModuleJunctionMediator {
        JunctionEnd() : QLModuleJunctionMediator("junction") {}

        void exitModule() override {
            QLModuleJunctionMediator::exitModule();
            sendMessageToShell(EXIT_MESSAGE);
        }
    };

    struct RootMediator : QLModuleMediator {
        explicit RootMediator(TestModule& root) : QLModuleMediator("root", root) {}

        void onRegisterCurViewMediator() override { replaceMediator(make<QLMediator>("view", *lobby().curView())); }
    };

    QLFacade* facade() const override { return &Facade::obtain<QLModuleFacade>(KEY); }

    void setupFacade() override {
        Facade::removeCore(KEY);
        facade()->registerMediator(make<JunctionEnd>());
        facade()->registerMediator(make<RootMediator>(*this));
    }
};

/// The smallest launcher. It starts on an empty view, to which Logout and a module's exit return.
class TestLauncher : public QLLauncher {
public:
    static constexpr std::string_view KEY = "TestLauncher";

    TestLauncher() : QLLauncher(KEY) {}

    using QLLauncher::createCurView;
    using QLLauncher::createModule;

    void loadFirstView() override { createCurView(make<QLView>()); }

    /// The hooks that have run, oldest first.
    std::vector<std::string> hooks;

private:
    struct JunctionEnd : QLLauncherJunctionMediator {
        explicit JunctionEnd(TestLauncher& root) : QLLauncherJunctionMediator("junction"), root(root) {}

        void handlePipeMessage(const PipeMessage& message) override {
            if (message.type == TestModule::EXIT_MESSAGE) return root.loadFirstView();
            QLLauncherJunctionMediator::handlePipeMessage(message);
        }

        TestLauncher& root;
    };

    struct RootMediator : QLLauncherMediator {
        explicit RootMediator(TestLauncher& root) : QLLauncherMediator("root", root), root(root) {}

        void onRegisterCurViewMediator() override { replaceMediator(make<QLMediator>("view", *root.curView())); }
        void onUrlMonitorInitialSetupComplete() override { noteProbe("ready"); }
        void onUrlMonitorTimeout() override { noteProbe("timeout"); }
        void resetDataAndReturnToLoginMenu() override { root.hooks.emplace_back("logged out"); }

        void onModuleAdded() override {
            sendNotification(QLFacade::MODULE_ADDED, root.curModule());
            root.curModule()->startupDataProcessComplete();
        }

        void onPopupLogoutClick() override {
            root.clearNoConnectionPopup();
            sendNotification(QLFacade::CLEAR_ALL_PROXIES);
            root.loadFirstView();
        }

        void noteProbe(const std::string& outcome) {
            root.hooks.push_back(outcome + (FlashVarsVO::getInstance().isOnline ? " online" : " offline"));
        }

        TestLauncher& root;
    };

    QLFacade* facade() const override { return &Facade::obtain<QLLauncherFacade>(KEY); }
    void onModuleReplacedByView() override { hooks.emplace_back("module replaced"); }

    void setupFacade() override {
        facade()->registerMediator(make<JunctionEnd>(*this));
        facade()->registerMediator(make<RootMediator>(*this));
    }
};

/// A test under a launcher, a module, or both.
class ShellTest : public ModelTest {
protected:
    using Lines = std::vector<std::string>;

    ShellTest() { setUpDevice(); }

    /// Starts the launcher with its probe, whose address is in Settings.
    template <class Launcher = TestLauncher>
    Launcher& startLauncher() {
        const auto root = make<Launcher>();
        launcher = root.get();
        return *stage().addChild(root);
    }
    /// Starts a launcher that may not use the Internet, and so has no probe.
    template <class Launcher = TestLauncher>
    Launcher& startOfflineLauncher() {
        FlashVarsVO::getInstance().internetConnectionAllowed = false;
        return startLauncher<Launcher>();
    }
    /// Starts a module under the launcher.
    TestModule& startModule() {
        const auto module = make<TestModule>();
        launcher->createModule(module);
        return *module;
    }

    static Facade& launcherCore() { return Facade::obtain<QLLauncherFacade>(TestLauncher::KEY); }
    static Facade& moduleCore() { return Facade::obtain<QLModuleFacade>(TestModule::KEY); }

    std::shared_ptr<NotificationRecorder> record(Facade& core, Mediator::Interests names) {
        const auto recorder = make<NotificationRecorder>("recorder" + std::to_string(++_recorders), std::move(names));
        core.registerMediator(recorder);
        return recorder;
    }

    /// The texts of the popups on show, bottom first.
    static Lines popups() {
        Lines messages;
        for (const auto* popup : findAll<NotificationPopupView>()) messages.push_back(popup->message());
        return messages;
    }

    /// Clicks, by pointer, the topmost button whose art was ripped under that title, such as "okBtn".
    void clickButton(std::string_view title) {
        runFrames(1);
        const DisplayObject* topmost = findArt(title);
        ASSERT_TRUE(topmost) << "There is no " << title;
        click(*topmost);
    }

    TestLauncher* launcher = nullptr;

private:
    int _recorders = 0;
};

} // namespace zd
