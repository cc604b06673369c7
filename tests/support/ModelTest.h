#pragma once

#include "common/tools/ErrorReport.h"
#include "support/PlatformTest.h"

#include <map>

namespace zd {

/// A test above the shared model. It collects logged errors, and fails if any is left that the test did not take.
class ModelTest : public PlatformTest {
protected:
    /// TOUCH is an Android tablet, on which a screen of 1280 x 800 counts as 1280 x 752.
    enum class Device { COMPUTER, TOUCH };

    ModelTest();
    ~ModelTest() override;

    /// Sizes the stage and describes the device, as a host does. Enough for a test whose root fills FlashVarsVO itself.
    static void setUpDevice(int width = 1024, int height = 768, Device device = Device::COMPUTER);
    /// Also fills FlashVarsVO, which can be done once in a test.
    static void launch(int width = 1024, int height = 768, Device device = Device::COMPUTER);

    /// The messages of the errors logged since the last call.
    std::vector<std::string> takeErrors();

    /// Installs a secret store that keeps its items in the map returned. Without this there is none.
    static std::map<std::string, std::string>& installSecretStore();

    std::vector<ErrorReport> errors;
};

} // namespace zd
