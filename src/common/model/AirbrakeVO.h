#pragma once

#include "common/model/Settings.h"

namespace zd {

/// The error-tracking project that the app reports to, and the version and environment that its notices carry.
class AirbrakeVO : public Singleton<AirbrakeVO> {
public:
    /// The product's tablet project, which the launcher selects before anything else.
    static const std::string& KV_AU_TABLET_API_KEY() { return Settings::getInstance().tabletErrorProject.apiKey; }
    static const std::string& KV_AU_TABLET_PROJECT_ID() { return Settings::getInstance().tabletErrorProject.id; }

    /// At first those of the maker's main app.
    std::string apiKey = Settings::getInstance().mainAppErrorProject.apiKey;
    std::string projectId = Settings::getInstance().mainAppErrorProject.id;

    /// The server by which the level of the product's own projects is judged. The product's configuration hands it in.
    void setProductServer(const ServerBase* server) { _productServer = server; }

    std::string version() const;
    /// The level and the platform, such as "staging - Android".
    std::string environment() const;

private:
    friend Singleton;
    AirbrakeVO() = default;

    const ServerBase* serverOfProject() const;

    const ServerBase* _productServer = nullptr;
};

} // namespace zd
