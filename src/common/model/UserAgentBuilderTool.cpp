/*
 * Builds one block of text from the device facts that Application holds and adds it to the user
 * agent shared through HttpClient. Each platform has its own entry point, which picks the facts
 * and hands them to setUserAgent. The Android one postpones its reading to a later turn, the other
 * two read at once.
 */
#include "common/model/UserAgentBuilderTool.h"

#include "common/tools/StringTool.h"
#include "platform/host/Application.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Clock.h"

#include <fmt/core.h>

namespace zd {
namespace {

const DeviceFacts& facts() {
    return Application::getInstance().device;
}

// Gives an empty string for an index past the last word, so a shorter text leaves a field blank
// instead of reading out of range.
std::string wordAt(std::string_view text, size_t index) {
    const std::vector<std::string> words = StringTool::split(text, ' ');
    return index < words.size() ? words[index] : "";
}

// Takes the second word and turns commas into dots, so "AB 12,3,4" gives "12.3.4". A comma left in
// would look like the end of the field in the block.
std::string runtimeVersion() {
    return StringTool::replaceAll(wordAt(facts().runtimeVersion, 1), ",", ".");
}

} // namespace

void UserAgentBuilderTool::android() {
    // The lambda captures nothing and reads the facts when it runs, not when it is scheduled.
    Clock::getInstance().callLater(&Application::getInstance(), Milliseconds(0), [] {
        setUserAgent(runtimeVersion(), "Android " + facts().appVersion, TABLET, facts().brand + " " + facts().model,
                     "Android", facts().androidRelease);
    });
}

void UserAgentBuilderTool::ios() {
    // With "a b 9.1 Pad4,1" the fourth word gives the model "Pad4" and the third the version
    // "9.1". A model without a comma is kept whole, as find() then returns npos.
    const std::string model = wordAt(facts().os, 3);
    setUserAgent(runtimeVersion(), "iOS " + facts().appVersion, TABLET, model.substr(0, model.find(',')), "iOS",
                 wordAt(facts().os, 2));
}

void UserAgentBuilderTool::desktop() {
    setUserAgent(runtimeVersion(), "Desktop " + facts().appVersion, DESKTOP, DESKTOP, "osX", "1");
}

void UserAgentBuilderTool::setUserAgent(std::string_view browserVersion, std::string_view browserName,
                                        std::string_view hardwareType, std::string_view renderingEngine,
                                        std::string_view osName, std::string_view osVersion) {
    // This appends, so a second call leaves two blocks in the user agent.
    HttpClient::getInstance().userAgent +=
        fmt::format("|browser_version:{},browser_name:{},primary_hardware_type:{},browser_rendering_engine:{},os_name:{"
                    "},os_version:{}",
                    browserVersion, browserName, hardwareType, renderingEngine, osName, osVersion);
}

} // namespace zd
