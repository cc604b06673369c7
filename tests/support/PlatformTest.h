#pragma once

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/host/native/CurlBackend.h"
#include "platform/time/Clock.h"

#include <gmock/gmock.h>

namespace zd {

/// A test in a process as good as new: every singleton is reset after it, time is virtual, and the console is kept.
class PlatformTest : public testing::Test, public Object {
protected:
    PlatformTest();
    /// Fails the test if a handler threw and the test did not take the error.
    ~PlatformTest() override;

    static Stage& stage() { return Stage::getInstance(); }

    /// Transfers are real. Before each frame, and after the last, open ones get their answers unless the server stalls.
    void runFrames(int count);
    void runFor(Seconds time);
    static void click(Point point);
    static void click(const DisplayObject& object) { click(object.globalBounds().centre()); }

    /// The stage as drawn without a renderer.
    static Image picture();

    /// Everything written to the console, a line feed after each line.
    std::string console;
    /// The messages of exceptions that no handler caught.
    std::vector<std::string> uncaught;

private:
    std::shared_ptr<CurlBackend> _network = CurlBackend::install();
};

} // namespace zd
