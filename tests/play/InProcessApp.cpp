#include "InProcessApp.h"

#include "common/tools/QLLogger.h"
#include "drive/StageTree.h"
#include "platform/core/Console.h"
#include "platform/host/Application.h"
#include "startup/Startup.h"
#include "support/MemoryStore.h"
#include "zendrill/model/ZendrillVO.h"

#include <gmock/gmock.h>

namespace zd {

InProcessApp::InProcessApp(StandInServer& server, const std::function<void(FaultyNetwork&)>& beforeLaunch) {
    Console::getInstance().setSink([this](std::string_view line) { _log.append(line) += '\n'; });
    // An error whose message starts otherwise fails the running test.
    QLLogger::setErrorObserver([](const QLError& error, const LogValues&) {
        EXPECT_THAT(error.message(), testing::StartsWith("Zendrill - "));
    });
    Application::getInstance().device.cacheFolder = _folder.path();
    MemoryStore::install();

    const std::pair<const char*, std::string> secrets[] = {
        {"ZENDRILL_INTEGRITY", server.integrity()},
        {"ZENDRILL_ERROR_PROJECT_ID", server.options().errorProjectId},
        {"ZENDRILL_ERROR_API_KEY", server.options().errorApiKey}};
    const Options options{.server = server.url()};
    // The secrets stay in the environment just while configureApp runs, so nothing started later
    // inherits them.
    for (const auto& [name, value] : secrets) setenv(name, value.c_str(), true);
    configureApp(options);
    for (const auto& [name, value] : secrets) unsetenv(name);
    ZendrillVO::getInstance().setGameLength(GAME_SECONDS);

    // Has to come before startApp, so that planned faults can strike even the app's first
    // requests.
    beforeLaunch(*FaultyNetwork::install());
    startApp(options);
}

InProcessApp::~InProcessApp() {
    Application::getInstance().exit();
}

std::optional<std::vector<Driver::Node>> InProcessApp::peek() const {
    std::vector<Driver::Node> nodes;
    for (StageNode& node : visibleNodes())
        nodes.push_back({std::move(node.className), node.bounds, std::move(node.art), std::move(node.text)});
    return nodes;
}

} // namespace zd
