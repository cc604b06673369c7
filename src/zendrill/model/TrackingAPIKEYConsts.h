/*
 * Picks the analytics property id for iOS or Android out of the build settings: the production one
 * when the settings' environment is PRODUCTION, the development one otherwise.
 */
#pragma once

#include "common/model/Settings.h"
#include "common/tools/BuildSettings.h"

namespace zd {

/// The product's analytics property ids, by system and environment.
struct TrackingAPIKEYConsts {
    static std::string ZDAU_IOS_PROD() { return buildSetting("TRACKER_IOS_PROD"); }
    static std::string ZDAU_IOS_DEV() { return buildSetting("TRACKER_IOS_DEV"); }
    static std::string ZDAU_ANDROID_PROD() { return buildSetting("TRACKER_ANDROID_PROD"); }
    static std::string ZDAU_ANDROID_DEV() { return buildSetting("TRACKER_ANDROID_DEV"); }

    static std::string retrieveZDAU_iOS_TrackingCode() { return isProduction() ? ZDAU_IOS_PROD() : ZDAU_IOS_DEV(); }
    static std::string retrieveZDAU_Android_TrackingCode() {
        return isProduction() ? ZDAU_ANDROID_PROD() : ZDAU_ANDROID_DEV();
    }

private:
    // Read afresh at each call, so a change of environment shows in the next id fetched. An id
    // that a caller has kept does not change.
    static bool isProduction() { return Settings::getInstance().environment == Settings::PRODUCTION; }
};

} // namespace zd
