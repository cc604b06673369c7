#pragma once

#include "common/downloads/Counted.h"
#include "platform/net/BulkLoader.h"

namespace zd {

/// The downloader's record of one download. Only the downloader changes it.
struct DownloadObject : Object, Counted<DownloadObject> {
    std::string key;
    std::string fileType;
    std::string fileGroup;
    std::string remoteURL;
    std::string localURL;
    /// Where the copy belongs. None when that would be outside the app path.
    std::optional<std::string> localFile;
    /// Where the copy lies while it is examined.
    std::optional<std::string> temporaryFile;
    /// Free for whoever keeps the record; the downloader leaves it alone.
    int index = 0;
    /// The body of every event about this download.
    int assetManagerIndex = 0;
    /// The transfer has been asked for, or refused.
    bool downloadStarted = false;
    /// Every byte of the transfer has arrived.
    bool downloadCompleted = false;
    /// The copy has passed the examiner and is in its place.
    bool checkComplete = false;
    /// Both are cleared at each start. Nothing sets them: the examiner's verdict is told by an event.
    bool fileCorrupted = false;
    bool invalidFile = false;
    /// The copy has been written, and waits for the examiner.
    bool saveComplete = false;

    std::shared_ptr<HttpTransfer> urlStream = make<HttpTransfer>();
    std::shared_ptr<BulkLoader> examiner = make<BulkLoader>();
    /// Puts a refusal off, so that no outcome is told within the call that starts a download.
    Timer refusal;
};

} // namespace zd
