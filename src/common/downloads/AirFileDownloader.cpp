/*
 * Takes each file through a transfer, a write under a temporary name, a test load and a rename.
 * download makes a record and wires its listeners once; from then on the stream's completion leads
 * to store and the examiner's to examine, while a failing step ends in fail. Events carry the
 * file's index. Failed records stay listed and stay counted in numFilesDownloading, so
 * retryDownload restarts them without counting them again.
 */
#include "common/downloads/AirFileDownloader.h"

#include "common/downloads/CorruptFileChecker.h"
#include "common/downloads/FileAsset.h"
#include "common/downloads/FileConsts.h"
#include "common/tools/DownloadEvent.h"
#include "common/tools/GUIDTool.h"
#include "common/tools/QLLogger.h"
#include "platform/storage/Files.h"

namespace zd {
namespace {

bool isCorrupt(const DownloadObject& download) {
    const LoadingItem* item = download.examiner->get(download.key);
    if (download.fileType == FileConsts::MP3) return CorruptFileChecker::isThisMP3Corrupt(item);
    if (download.fileType == FileConsts::SWF) return CorruptFileChecker::isThisSWFCorrupt(item);
    QLLogger::switchNotFound(download.fileType, "fileType");
    // A type with no check is logged and let through.
    return false;
}

} // namespace

AirFileDownloader::~AirFileDownloader() {
    for (const auto& download : _downloadObjectsAr) stopSingleDownloadObject(*download);
}

void AirFileDownloader::download(const FileAsset& file) {
    ++numFilesDownloading;
    DownloadObject& record = *_downloadObjectsAr.emplace_back(make<DownloadObject>());
    record.key = file.key();
    record.fileType = file.fileType();
    record.fileGroup = file.fileGroup();
    record.remoteURL = file.remoteURL();
    record.localURL = file.localURL();
    // None for a path outside the app path; start then refuses the download instead of loading.
    record.localFile = Files::resolveInside(_appPath, file.folder() + file.fileName());
    record.assetManagerIndex = file.index;

    // The listeners hold a reference, which stays good as the list grows because the list holds
    // only pointers to its records.
    record.urlStream->addEventListener(Event::COMPLETE, this, [this, &record] { store(record); });
    record.urlStream->addEventListener(Event::IO_ERROR, this,
                                       [this, &record] { fail(record, DownloadEvent::DOWNLOAD_FILE_ERROR); });
    record.examiner->addEventListener(Event::COMPLETE, this, [this, &record] { examine(record); });
    record.examiner->addEventListener(Event::IO_ERROR, this,
                                      [this, &record] { fail(record, DownloadEvent::EXAMINER_LOAD_ERROR); });
    start(record);
}

void AirFileDownloader::start(DownloadObject& download) {
    // Clears the leftovers of an earlier attempt, so that a retry can use the same record and
    // listeners.
    stopSingleDownloadObject(download);
    download.downloadCompleted = download.invalidFile = download.checkComplete = download.fileCorrupted =
        download.saveComplete = false;
    download.downloadStarted = true;
    if (download.localFile)
        download.urlStream->load({.url = download.remoteURL});
    else
        download.refusal.startOnce(Milliseconds(0),
                                   [this, &download] { fail(download, DownloadEvent::DOWNLOAD_FILE_ERROR); });
}

void AirFileDownloader::store(DownloadObject& download) {
    download.downloadCompleted = true;
    // Another download, of this core or another, may be fetching the same file.
    const std::string suffix = "." + GUIDTool::create() + ".part";
    // Set before the write, so that fail also removes a half-written copy. For a file a.mp3 the
    // name is a.mp3.X.part, X being the new id. localFile has a value here, since start loads only
    // when it has one.
    download.temporaryFile = *download.localFile + suffix;
    if (!Files::write(*download.temporaryFile, download.urlStream->takeData()))
        return fail(download, DownloadEvent::DOWNLOAD_FILE_ERROR);
    download.saveComplete = true;
    download.examiner->add(download.localURL + suffix, download.key);
    download.examiner->start();
}

void AirFileDownloader::examine(DownloadObject& download) {
    if (isCorrupt(download)) return fail(download, DownloadEvent::FILE_BLOCKED);
    if (!download.temporaryFile || !Files::rename(*download.temporaryFile, *download.localFile))
        return fail(download, DownloadEvent::DOWNLOAD_FILE_ERROR);
    download.temporaryFile.reset();
    download.examiner->clear();
    checkOffFileAsDownloadedStoredAndNotCorrupt(download);
}

void AirFileDownloader::checkOffFileAsDownloadedStoredAndNotCorrupt(DownloadObject& download) {
    // Lowered before the event, because the collector starts its next download while hearing it.
    --numFilesDownloading;
    download.checkComplete = true;
    // Keep this last: a listener may clear all downloads, and the record with them.
    sendDownloadEvent(DownloadEvent::DOWNLOAD_FILE_COMPLETE, download.assetManagerIndex);
}

void AirFileDownloader::fail(DownloadObject& download, std::string_view eventType) {
    // Stopped first, so a listener can pause or retry the record without an old transfer running
    // on.
    stopSingleDownloadObject(download);
    sendDownloadEvent(eventType, download.assetManagerIndex);
}

void AirFileDownloader::sendDownloadEvent(std::string_view type, Body body) {
    dispatchEvent(DownloadEvent(type, std::move(body)));
}

void AirFileDownloader::pauseAllCurrentDownloadObjects() {
    _pausedDownloadObjectsAr.clear();
    for (const auto& download : _downloadObjectsAr) {
        // A failed record still has downloadStarted set and checkComplete clear, which is how it
        // gets listed for a retry.
        if (!download->downloadStarted || download->checkComplete) continue;
        _pausedDownloadObjectsAr.push_back(download);
        stopSingleDownloadObject(*download);
    }
}

void AirFileDownloader::stopSingleDownloadObject(DownloadObject& download) {
    download.refusal.stop();
    download.urlStream->close();
    download.examiner->clear();
    // Emptying the field means a second stop removes nothing. After a rename it is empty already,
    // so the finished file is not touched.
    if (const auto copy = std::exchange(download.temporaryFile, std::nullopt)) Files::remove(*copy);
}

void AirFileDownloader::stopAndClearAllDownloadObjects() {
    for (const auto& download : std::exchange(_downloadObjectsAr, {})) {
        stopSingleDownloadObject(*download);
        download->dispose();
    }
}

void AirFileDownloader::clearData() {
    stopAndClearAllDownloadObjects();
    _pausedDownloadObjectsAr.clear();
}

} // namespace zd
