#pragma once

#include "common/api/QLController.h"

namespace zd {

/// Hands the four asset-queue notifications to the collector of their core, which it registers if there is none. One
/// file travels as a FileAsset, and several as a std::vector<Body>.
class AssetDownloaderController : public QLController {
public:
    static void registerIn(Facade& core);

    void execute(const Notification& note) override;
};

} // namespace zd
