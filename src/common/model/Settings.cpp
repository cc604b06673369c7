/*
 * Fills the shared library's settings from the build settings, and can redirect its servers to one
 * base at run time.
 */
#include "common/model/Settings.h"

#include "common/tools/BuildSettings.h"

namespace zd {
namespace {

constexpr const char* CONTENT_PATH = "/fire/v1";
constexpr const char* PROBE_FOLDER = "/support2/global/1point7/";

// The demo address is passed every time, so these servers never lack one.
ServerBase serverSetting(const std::string& name, const std::string& path = "") {
    return {buildSetting(name) + path, buildSetting(name + "_STAGING") + path, buildSetting(name + "_DEMO") + path};
}

ErrorProject errorProjectSetting(const std::string& prefix) {
    return {buildSetting(prefix + "_PROJECT_ID"), buildSetting(prefix + "_API_KEY")};
}

} // namespace

// The probe's address is built from `assetServer`, which must stay declared before it in the
// class, since members are initialised in order of declaration.
Settings::Settings()
    : environment(buildSetting("ENVIRONMENT")),
      platformServer(serverSetting("PLATFORM_SERVER")),
      contentServer(serverSetting("CONTENT_SERVER", CONTENT_PATH)),
      assetServer(buildSetting("ASSET_SERVER")),
      urlMonitorTestAddress(assetServer + PROBE_FOLDER + buildSetting("PROBE_FILE")),
      makerAddress(buildSetting("MAKER_ADDRESS")),
      mainAppIosStoreAddress(buildSetting("MAIN_APP_IOS_STORE")),
      mainAppAndroidStoreAddress(buildSetting("MAIN_APP_ANDROID_STORE")),
      appSchemes(buildSettingList("APP_SCHEMES")),
      errorServer(buildSetting("ERROR_SERVER")),
      tabletErrorProject(errorProjectSetting("ERROR")),
      webPageErrorProject(errorProjectSetting("WEB_PAGE_ERROR")),
      mainAppErrorProject(errorProjectSetting("MAIN_APP_ERROR")),
      mainAppSecondErrorProjectId(buildSetting("MAIN_APP_SECOND_ERROR_PROJECT_ID")) {}

// Overrides the environment's choice of server. The probe's address holds its own copy of the
// asset server's, so it is rebuilt; `setupURLMonitor` reads it when it makes the monitor.
void Settings::useServer(const std::string& base) {
    platformServer.setCurrent(base);
    contentServer.setCurrent(base + CONTENT_PATH);
    assetServer = errorServer = base;
    urlMonitorTestAddress = base + PROBE_FOLDER + buildSetting("PROBE_FILE");
}

} // namespace zd
