#pragma once

#include "common/tools/CustomEvent.h"

namespace zd {

/// The end of a file's download. The body is an int: the download's index in the asset collector.
class DownloadEvent : public BodyEvent {
public:
    static constexpr std::string_view EVENT_ID = "DownloadEvent.";
    static constexpr std::string_view DOWNLOAD_FILE_COMPLETE = "DownloadEvent.downloadFileComplete";
    static constexpr std::string_view DOWNLOAD_FILE_ERROR = "DownloadEvent.downloadFileError";
    /// The saved file failed the corruption test.
    static constexpr std::string_view FILE_BLOCKED = "DownloadEvent.fileBlocked";
    /// The saved file could not be loaded for that test.
    static constexpr std::string_view EXAMINER_LOAD_ERROR = "DownloadEvent.examinerLoadError";

    using BodyEvent::BodyEvent;
};

} // namespace zd
