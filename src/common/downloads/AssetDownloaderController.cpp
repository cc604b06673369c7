/*
 * Routes the queue notifications of a core to its TabletAssetCollectorProxy: registerIn subscribes
 * the command to four names, and execute picks the matching call by the note's name. A name added
 * to one needs a branch in the other.
 */
#include "common/downloads/AssetDownloaderController.h"

#include "common/downloads/FileAsset.h"
#include "common/downloads/TabletAssetCollectorProxy.h"
#include "common/tools/QLLogger.h"
#include "common/tools/QLNotifications.h"

namespace zd {

using Names = QLNotifications;

void AssetDownloaderController::registerIn(Facade& core) {
    for (const auto name : {Names::ADD_MULTIPLE_ASSETS_TO_LOAD_QUEUE, Names::ADD_SINGLE_ASSET_TO_LOAD_QUEUE,
                            Names::START_ASSET_LOAD_QUEUE, Names::CANCEL_ASSET_LOADING})
        core.registerCommand<AssetDownloaderController>(name);
}

void AssetDownloaderController::execute(const Notification& note) {
    // Called only inside a matching branch, so a note of another name does not bring a collector
    // into being.
    const auto collector = [this] { return obtainProxy<TabletAssetCollectorProxy>(*facade(), facade()->key()); };
    // A note without a body adds nothing.
    if (note.name == Names::ADD_MULTIPLE_ASSETS_TO_LOAD_QUEUE)
        collector()->addMultipleFileAssetsToQueue(note.body.empty() ? std::vector<Body>()
                                                                    : note.body.as<std::vector<Body>>());
    else if (note.name == Names::ADD_SINGLE_ASSET_TO_LOAD_QUEUE)
        collector()->addToFileAssetQueue(share(note.body.find<FileAsset>()));
    else if (note.name == Names::START_ASSET_LOAD_QUEUE)
        collector()->startLoad();
    else if (note.name == Names::CANCEL_ASSET_LOADING)
        collector()->abort();
    else
        QLLogger::switchNotFound(note.name);
}

} // namespace zd
