/*
 * Copies the host's device facts into an AppInfo, where an empty text becomes an absent value and
 * the cache path is built from its folder.
 */
#include "common/model/AppInfoTool.h"

#include "platform/host/Application.h"

namespace zd {

AppInfo AppInfoTool::getAppInfo() {
    const DeviceFacts& facts = Application::getInstance().device;
    AppInfo info;
    if (!facts.appVersion.empty()) info.appVersionNumber = facts.appVersion;
    if (!facts.appVersionLabel.empty()) info.appVersionLabel = facts.appVersionLabel;
    if (!facts.cacheFolder.empty()) info.appPath = facts.cacheFolder + "/Library/Caches";
    return info;
}

} // namespace zd
