/*
 * Brings a queue of files into memory, downloading first those not yet stored. startLoad fixes how
 * many files the round covers and testCache marks the stored ones; then either downloadFromRemote
 * runs, with advance starting more downloads as others finish, or loadIntoMemory loads the whole
 * round. Loaded content goes to DownloadedAssetsVO, and success or a memory load error ends in
 * dispose. A failed download can pause the collector, and retry resumes the phase it was in.
 * Download events name a file by its index in _fileAssetsAr, so that order must hold during a
 * round.
 */
#include "common/downloads/TabletAssetCollectorProxy.h"

#include "common/downloads/AirFileDownloader.h"
#include "common/downloads/DownloadedAssetsVO.h"
#include "common/downloads/FileAsset.h"
#include "common/downloads/FileConsts.h"
#include "common/downloads/FileSystem.h"
#include "common/model/ErrorVO.h"
#include "common/model/FlashVarsVO.h"
#include "common/model/UserVO.h"
#include "common/tools/ArrayTool.h"
#include "common/tools/DownloadEvent.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLLogger.h"
#include "common/tools/QLNotifications.h"

#include <fmt/format.h>

namespace zd {
namespace {

using Names = QLNotifications;

Content::Kind kindOf(const FileAsset& file) {
    if (file.fileType() == FileConsts::MP3) return Content::Kind::Sound;
    return file.fileType() == FileConsts::SWF ? Content::Kind::Movie : Content::Kind::Any;
}

/// False when the content is not of the file's type after all, as with an art bundle that has no main clip.
bool keep(const FileAsset& file, const Content& content) {
    if (file.fileType() == FileConsts::SWF) {
        if (!content.movie) return false;
        // The holder shares the movie, which therefore outlives the loader that dispose clears.
        const auto holder = std::make_shared<QLSwfObject>();
        holder->key = file.key();
        holder->swf = content.movie;
        DownloadedAssetsVO::getInstance().addSwfObject(holder);
    } else if (file.fileType() == FileConsts::MP3) {
        if (!content.sound) return false;
        const auto holder = std::make_shared<QLSoundObject>();
        holder->key = file.key();
        holder->sound = content.sound;
        DownloadedAssetsVO::getInstance().addSoundObject(holder);
    } else {
        // An unknown type is logged and still counts as kept, so it does not fail the queue.
        QLLogger::switchNotFound(file.fileType(), "fileType");
    }
    return true;
}

} // namespace

void TabletAssetCollectorProxy::addMultipleFileAssetsToQueue(const std::vector<Body>& files) {
    for (const Body& element : files) {
        if (FileAsset* file = element.find<FileAsset>())
            addToFileAssetQueue(share(file));
        else
            QLLogger::warning("Tried to add an element that is not a FileAsset");
    }
}

void TabletAssetCollectorProxy::addToFileAssetQueue(std::shared_ptr<FileAsset> file) {
    // Files may be added while a round runs; they wait behind it, outside _totalAssets.
    if (file && !isDisposed()) _fileAssetsAr.push_back(std::move(file));
}

void TabletAssetCollectorProxy::startLoad() {
    if (_fileAssetsAr.empty()) return;
    _isPaused = false;
    _totalAssets = _fileAssetsAr.size();
    if (testCache())
        loadIntoMemory();
    else
        downloadFromRemote();
}

bool TabletAssetCollectorProxy::testCache() {
    std::map<std::string_view, std::vector<std::string>> listings;
    for (const auto& [group, folder] : FileConsts::groupFolders(UserVO::getInstance().lang())) {
        // Makes an entry even for an empty folder, so that a group without an entry is an unknown
        // one.
        auto& names = listings[group];
        if (auto content = FileSystem::getFolderContent(FlashVarsVO::getInstance().appPath(), folder))
            names = std::move(*content);
        if (_verbose) QLLogger::debug(fmt::format("{}: {}", folder, fmt::join(names, ", ")));
    }

    bool allStored = true;
    for (size_t index = 0; index < _fileAssetsAr.size(); ++index) {
        FileAsset& file = *_fileAssetsAr[index];
        const auto listing = listings.find(file.fileGroup());
        if (listing == listings.end()) QLLogger::switchNotFound(file.fileGroup(), "fileType");
        // The downloader sends this index back in its events, where fileOf uses it.
        file.index = static_cast<int>(index);
        file.localVersionExists =
            listing != listings.end() && ArrayTool::checkForMatchViaBinarySearch(listing->second, file.fileName());
        // The loop goes on after a missing file, as each file needs its own index and flag.
        allStored = allStored && file.localVersionExists;
    }
    return allStored;
}

void TabletAssetCollectorProxy::downloadFromRemote() {
    if (_totalAssets == 0) return;
    stopLoading();
    _phase = Phase::Downloading;

    int missingFiles = 0;
    _totalWeighting = _currentProgress = 0;
    for (size_t index = 0; index < _totalAssets; ++index) {
        if (_fileAssetsAr[index]->localVersionExists) continue;
        ++missingFiles;
        _totalWeighting += _fileAssetsAr[index]->fileWeighting();
    }
    // Without weightings each missing file counts as 1, so three files give a total of 3 and the
    // progress is not divided by 0.
    _weighsByCount = _totalWeighting == 0;
    if (_weighsByCount) _totalWeighting = missingFiles;

    // Phase and totals are set already, so a retry that finds no downloader can create one and go
    // on.
    if (!isConnectedToInternet()) return;
    createDownloader();
    advance();
}

void TabletAssetCollectorProxy::createDownloader() {
    using Self = TabletAssetCollectorProxy;
    _downloader = make<AirFileDownloader>(FlashVarsVO::getInstance().appPath());
    _downloader->addEventListener(DownloadEvent::DOWNLOAD_FILE_COMPLETE, this, &Self::onDownloadComplete);
    _downloader->addEventListener(DownloadEvent::DOWNLOAD_FILE_ERROR, this, &Self::onDownloadError);
    _downloader->addEventListener(DownloadEvent::FILE_BLOCKED, this, &Self::onFileBlocked);
    _downloader->addEventListener(DownloadEvent::EXAMINER_LOAD_ERROR, this, &Self::onFileBlocked);
    // A new downloader knows none of the files, so the walk through the queue starts over.
    _startedAssets = _loadedAssets = 0;
}

void TabletAssetCollectorProxy::advance() {
    // Whoever heard of the progress may have paused or ended the downloads.
    if (_isPaused || !_downloader) return;
    // _startedAssets marks the next file to look at. Returning leaves it there, and the next
    // finished download resumes at that file. Stored files count as loaded at once.
    for (; _startedAssets < _totalAssets; ++_startedAssets) {
        const FileAsset& file = *_fileAssetsAr[_startedAssets];
        if (file.localVersionExists)
            ++_loadedAssets;
        else if (_downloader->numFilesDownloading < MAX_ASYNC_DOWNLOADS && isConnectedToInternet())
            _downloader->download(file);
        else
            return;
    }
    if (_loadedAssets == _totalAssets) loadIntoMemory();
}

void TabletAssetCollectorProxy::onDownloadComplete(DownloadEvent& event) {
    ++_loadedAssets;
    // With missing files of weighting 100 and 150 the total is 250, and finishing the first sends
    // 100 / 250 = 0.4.
    _currentProgress += _weighsByCount ? 1 : fileOf(event)->fileWeighting();
    sendNotification(Names::LOAD_ASSETS_PROGRESS,
                     static_cast<double>(_currentProgress) / static_cast<double>(_totalWeighting));
    advance();
}

void TabletAssetCollectorProxy::onDownloadError(DownloadEvent& event) {
    // Holds the file by shared pointer, as handleFailedFile may empty the queue.
    const auto file = fileOf(event);
    QLLogger::error(QLError("TabletAsset - Error saving remote file to local storage - " + file->missingFileShortURL()),
                    {{"remoteURL", file->remoteURL()}, {"localFile", file->localURL()}});
    handleFailedFile(*file, false);
}

void TabletAssetCollectorProxy::onFileBlocked(DownloadEvent& event) {
    const auto file = fileOf(event);
    QLLogger::error(QLError("TabletAsset - File appears to be BLOCKED! - " + file->missingFileShortURL()),
                    {{"remoteURL", file->remoteURL()}, {"localURL", file->localURL()}});
    handleFailedFile(*file, true);
}

void TabletAssetCollectorProxy::handleFailedFile(const FileAsset& file, bool blocked) {
    if (file.notifyUserIfIError) {
        // retry acts only on a paused collector, so the pause has to come before the popup that
        // may lead to it.
        pause();
        ErrorVO& errorVO = ErrorVO::getInstance();
        errorVO.errorRetryURL = blocked ? file.localURL() : file.remoteURL();
        errorVO.errorRemoteURLToNavigateTo = file.remoteURL();
        errorVO.setShortErrorURL(file.missingFileShortURL());
        sendNotification(Names::SHOW_MISSING_FILE_POPUP,
                         blocked ? errorVO.blockedFilePopupMsg() : errorVO.missingFilePopupMsg());
    }
    if (file.blowAwayQueueIfIError) dispose();
}

std::shared_ptr<FileAsset> TabletAssetCollectorProxy::fileOf(const DownloadEvent& event) const {
    // New files go to the end of the queue, so the index stays right during a round; at throws if
    // it is out of range.
    return _fileAssetsAr.at(event.eventBody().as<int>());
}

void TabletAssetCollectorProxy::loadIntoMemory() {
    stopLoading();
    _phase = Phase::LoadingIntoMemory;
    QLLogger::info("All files have been downloaded, ready to begin loading into memory");

    _bloader = make<BulkLoader>();
    for (size_t index = 0; index < _totalAssets; ++index) {
        const FileAsset& file = *_fileAssetsAr[index];
        _bloader->add(file.localURL(), file.key(), kindOf(file));
    }
    _bloader->addEventListener(Event::COMPLETE, this, &TabletAssetCollectorProxy::onMemoryLoadComplete);
    _bloader->addEventListener(Event::IO_ERROR, this, [this] { onMemoryLoadError(_bloader->lastFailedUrl()); });
    _bloader->start();
}

void TabletAssetCollectorProxy::onMemoryLoadComplete() {
    // If 2 files joined a round of 3, the size 5 is above 3: a new round checks all 5, downloads
    // what is missing and loads them together.
    if (_fileAssetsAr.size() > _totalAssets) return startLoad();
    for (const auto& file : _fileAssetsAr) {
        const LoadingItem* item = _bloader->get(file->key());
        if (!item || !keep(*file, item->content())) return onMemoryLoadError(file->localURL());
    }
    // It leaves first, so that whoever hears of the success can start a new queue at once.
    dispose();
    sendNotification(Names::LOAD_ASSETS_SUCCESS);
}

void TabletAssetCollectorProxy::onMemoryLoadError(const std::string& url) {
    _bloader->pauseAll();
    sendNotification(Names::SHOW_ERROR_POPUP, PopupConsts::ASSET_LOAD_FROM_LOCAL_STORAGE_ERROR);
    if (isConnectedToInternet())
        QLLogger::error(QLError("TabletAsset - Error loading local file into memory"), {{"url", url}});
    // Last, because url may be a string inside a queued file, which dispose lets go.
    dispose();
}

void TabletAssetCollectorProxy::pause() {
    if (_isPaused || isDisposed()) return;
    QLProxy::pause();
    if (_downloader) _downloader->pauseAllCurrentDownloadObjects();
}

void TabletAssetCollectorProxy::retry() {
    // The connection is checked before the flag is cleared, so a retry without one leaves the
    // collector paused and can be repeated.
    if (isDisposed() || !isConnectedToInternet() || !std::exchange(_isPaused, false)) return;
    if (_phase == Phase::LoadingIntoMemory) _bloader->resumeAll();
    if (_phase != Phase::Downloading) return;

    if (!_downloader) createDownloader();
    // These are still counted in numFilesDownloading, so advance fills only the slots left over.
    for (const auto& download : _downloader->pausedDownloadObjectsAr()) _downloader->retryDownload(*download);
    advance();
}

void TabletAssetCollectorProxy::stopLoading() {
    // The field is emptied before clearing, so advance finds no downloader if it is reached
    // afterwards.
    if (const auto downloader = std::exchange(_downloader, nullptr)) downloader->clearData();
    if (const auto loader = std::exchange(_bloader, nullptr)) loader->clear();
}

void TabletAssetCollectorProxy::dispose() {
    stopLoading();
    // The queue is emptied as it is taken, so disposing twice does not dispose of a file again.
    for (const auto& file : std::exchange(_fileAssetsAr, {})) file->dispose();
    _totalAssets = 0;
    QLProxy::dispose();
}

} // namespace zd
