#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace zd {

/// The types and groups of downloadable files. A group fixes its files' type, folder and share of the progress.
struct FileConsts {
    /// A sound, in any form that Sound reads.
    static constexpr std::string_view MP3 = "MP3";
    /// A movie: an art bundle with a main clip.
    static constexpr std::string_view SWF = "SWF";

    static constexpr std::string_view BOOK_AUDIO = "bookAudio";
    static constexpr std::string_view EXTRACT_AUDIO = "extractAudio";
    static constexpr std::string_view INSTRUCTION_AUDIO = "instructionAudio";
    static constexpr std::string_view INFORMATION_AUDIO = "informationAudio";
    static constexpr std::string_view FEEDBACK_AUDIO = "feedbackAudio";
    static constexpr std::string_view BOOK_PAGE = "bookPage";
    static constexpr std::string_view BOOK_COVER = "bookCover";
    static constexpr std::string_view EXTRACT = "extract";
    static constexpr std::string_view QUEST_ART = "questArt";
    static constexpr std::string_view AVATAR_THUMBNAIL = "avatarThumbnail";

    static constexpr int BOOK_AUDIO_WEIGHTING = 100;
    static constexpr int EXTRACT_AUDIO_WEIGHTING = 200;
    static constexpr int INSTRUCTION_AUDIO_WEIGHTING = 30;
    static constexpr int INFORMATION_AUDIO_WEIGHTING = 50;
    static constexpr int FEEDBACK_AUDIO_WEIGHTING = 20;
    static constexpr int BOOK_PAGE_WEIGHTING = 150;
    static constexpr int BOOK_COVER_WEIGHTING = 60;
    static constexpr int EXTRACT_WEIGHTING = 120;
    static constexpr int QUEST_ART_WEIGHTING = 400;
    static constexpr int AVATAR_THUMBNAIL_WEIGHTING = 10;

    static constexpr std::array VALID_MP3_TYPES_AR{BOOK_AUDIO, EXTRACT_AUDIO, INSTRUCTION_AUDIO, INFORMATION_AUDIO,
                                                   FEEDBACK_AUDIO};
    static constexpr std::array VALID_SWF_TYPES_AR{BOOK_PAGE, BOOK_COVER, EXTRACT, QUEST_ART, AVATAR_THUMBNAIL};

    /// Every group's folder below the app path, ending in "/". Sounds are spoken, so each language has its own.
    static std::map<std::string_view, std::string> groupFolders(std::string_view lang);
};

} // namespace zd
