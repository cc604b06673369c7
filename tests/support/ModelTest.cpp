/*
 * Gathers the errors logged during a test and prepares the device and the shared model for it. An
 * observer fills the list from construction on, takeErrors() empties it, and the destructor fails
 * the test over what remains.
 */
#include "support/ModelTest.h"

#include "common/model/AppInfoTool.h"
#include "common/model/FlashVarsVO.h"
#include "common/tools/QLLogger.h"
#include "platform/host/Application.h"
#include "support/MemoryStore.h"

namespace zd {

ModelTest::ModelTest() {
    QLLogger::setErrorObserver([this](const QLError& error, const LogValues& values) {
        errors.push_back({error, values});
    });
}

ModelTest::~ModelTest() {
    // The observer holds a pointer to this object, so it must go before the members do. The base
    // class resets the singletons after that.
    QLLogger::setErrorObserver(nullptr);
    EXPECT_THAT(takeErrors(), testing::IsEmpty()) << "These errors were logged";
}

void ModelTest::setUpDevice(int width, int height, Device device) {
    stage().setSize(width, height);
    stage().setTouchInput(device == Device::TOUCH);
    DeviceFacts& facts = Application::getInstance().device;
    facts.screenWidth = width;
    facts.screenHeight = height;
    // COMPUTER leaves the maker and the runtime version as they are.
    if (device == Device::TOUCH) {
        facts.manufacturer = "Android Linux";
        facts.runtimeVersion = "AND 1,0,0,0";
    }
}

void ModelTest::launch(int width, int height, Device device) {
    setUpDevice(width, height, device);
    const AppInfo app = AppInfoTool::getAppInfo();
    FlashVarsVO::getInstance().populateVO({.lobbyName = "TestLobby",
                                           .capabilities = CapabilityUtility::determineCapabilities(width, height),
                                           .appVersionNum = app.appVersionNumber,
                                           .appPath = app.appPath});
}

std::vector<std::string> ModelTest::takeErrors() {
    std::vector<std::string> messages;
    // The exchange empties the list as it is read, so no error is reported twice.
    for (const ErrorReport& report : std::exchange(errors, {})) messages.push_back(report.error.message());
    return messages;
}

std::map<std::string, std::string>& ModelTest::installSecretStore() {
    return MemoryStore::install();
}

} // namespace zd
