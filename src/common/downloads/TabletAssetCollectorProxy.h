#pragma once

#include "common/api/proxies/QLProxy.h"

namespace zd {

class AirFileDownloader;
class DownloadEvent;
class FileAsset;

/// Downloads those files of its queue that are not stored yet, loads them all into DownloadedAssetsVO, and disposes of
/// itself. It touches no file until it is started.
class TabletAssetCollectorProxy : public QLProxy {
public:
    static constexpr std::string_view NAME = "TabletAssetCollectorProxy";
    static constexpr int MAX_ASYNC_DOWNLOADS = 10;

    explicit TabletAssetCollectorProxy(std::string_view facadeKey) : QLProxy(NAME, facadeKey) {}

    /// An element that is not a FileAsset is passed over with a warning.
    void addMultipleFileAssetsToQueue(const std::vector<Body>& files);
    /// A file added after the start is collected in a further round, before success is told.
    void addToFileAssetQueue(std::shared_ptr<FileAsset> file);

    /// Starting a running queue starts it afresh. What has been stored by then is not fetched again.
    void startLoad();
    /// The download phase, for the files that `startLoad` found missing.
    void downloadFromRemote();

    void retry() override;
    void deactivate() override { pause(); }
    void reactivate() override { retry(); }
    void dispose() override;

protected:
    void pause() override;

    /// Has the cache test log every folder's listing.
    bool _verbose = false;

private:
    enum class Phase { Filling, Downloading, LoadingIntoMemory };

    /// True when every file is stored.
    bool testCache();

    void createDownloader();
    void advance();
    void onDownloadComplete(DownloadEvent& event);
    void onDownloadError(DownloadEvent& event);
    void onFileBlocked(DownloadEvent& event);
    void handleFailedFile(const FileAsset& file, bool blocked);
    std::shared_ptr<FileAsset> fileOf(const DownloadEvent& event) const;

    void loadIntoMemory();
    void onMemoryLoadComplete();
    void onMemoryLoadError(const std::string& url);

    void stopLoading();

    std::vector<std::shared_ptr<FileAsset>> _fileAssetsAr;
    std::shared_ptr<AirFileDownloader> _downloader;
    Phase _phase = Phase::Filling;

    /// The files of this round, those that it has taken, and those of them that are stored.
    size_t _totalAssets = 0;
    size_t _startedAssets = 0;
    size_t _loadedAssets = 0;

    /// Of the files to download, and of those that have passed.
    int64_t _totalWeighting = 0;
    int64_t _currentProgress = 0;
    /// Set when the weightings sum to 0: every file then weighs 1.
    bool _weighsByCount = false;
};

} // namespace zd
