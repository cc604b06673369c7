#pragma once

#include "common/model/ServerBase.h"
#include "platform/core/Singleton.h"

#include <string_view>
#include <vector>

namespace zd {

/// A project of the error-tracking service.
struct ErrorProject {
    std::string id;
    std::string apiKey;
};

/// The shared library's addresses, keys and ids. They start as settings.cmake gives them, where each is described.
class Settings : public Singleton<Settings> {
public:
    static constexpr std::string_view PRODUCTION = "production";
    static constexpr std::string_view STAGING = "staging";
    static constexpr std::string_view DEMO = "demo";

    /// Points every server of the shared library, the probe's and the error tracker's too, at one base.
    void useServer(const std::string& base);

    std::string environment;

    ServerBase platformServer;
    ServerBase contentServer;
    std::string assetServer;
    /// The file that the connectivity probe fetches.
    std::string urlMonitorTestAddress;
    std::string makerAddress;

    std::string mainAppIosStoreAddress;
    std::string mainAppAndroidStoreAddress;
    /// In lower case, without the colon.
    std::vector<std::string> appSchemes;

    std::string errorServer;
    ErrorProject tabletErrorProject;
    ErrorProject webPageErrorProject;
    ErrorProject mainAppErrorProject;
    std::string mainAppSecondErrorProjectId;

private:
    friend Singleton;
    Settings();
};

} // namespace zd
