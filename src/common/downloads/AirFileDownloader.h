#pragma once

#include "common/downloads/DownloadObject.h"
#include "platform/core/Body.h"

namespace zd {

class FileAsset;

/// Fetches files into the app path, and tells each one's outcome by a DownloadEvent. A copy gets its own name only
/// once the examiner, a test load, has found it to be of its type: whatever lies under that name is whole.
class AirFileDownloader : public EventDispatcher {
public:
    using Downloads = std::vector<std::shared_ptr<DownloadObject>>;

    explicit AirFileDownloader(std::string appPath) : _appPath(std::move(appPath)) {}
    ~AirFileDownloader() override;

    void download(const FileAsset& file);
    /// Starts a paused download from the beginning.
    void retryDownload(DownloadObject& download) { start(download); }

    /// Stops and lists every download that has not passed, the failed and the blocked among them.
    void pauseAllCurrentDownloadObjects();
    const Downloads& pausedDownloadObjectsAr() const { return _pausedDownloadObjectsAr; }

    /// Nothing more is heard of it, and no unexamined copy is left behind.
    static void stopSingleDownloadObject(DownloadObject& download);
    void stopAndClearAllDownloadObjects();
    void clearData();

    /// The downloads that have been started and have not passed.
    int numFilesDownloading = 0;

protected:
    virtual void checkOffFileAsDownloadedStoredAndNotCorrupt(DownloadObject& download);
    void sendDownloadEvent(std::string_view type, Body body = {});

private:
    void start(DownloadObject& download);
    void store(DownloadObject& download);
    void examine(DownloadObject& download);
    void fail(DownloadObject& download, std::string_view eventType);

    std::string _appPath;
    Downloads _downloadObjectsAr;
    Downloads _pausedDownloadObjectsAr;
};

} // namespace zd
