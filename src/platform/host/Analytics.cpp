/*
 * Writes tracked events to the console without sending them, and judges support by how the
 * device's runtime version begins.
 */
#include "platform/host/Analytics.h"

#include "platform/core/Console.h"
#include "platform/host/Application.h"

namespace zd {

bool Analytics::isSupported() {
    const std::string& runtime = Application::getInstance().device.runtimeVersion;
    return runtime.starts_with("IOS") || runtime.starts_with("AND");
}

void Analytics::trackEvent(std::string_view description) const {
    // With no property id set, nothing is written.
    if (_propertyId) Console::getInstance().write("ANALYTICS (not sent) " + std::string(description));
}

} // namespace zd
