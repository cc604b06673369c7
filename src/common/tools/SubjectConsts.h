#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zd {

/// Translates between the names that screens give the learning platform's subjects and those that its server uses.
/// An unknown name logs an error and gives none.
struct SubjectConsts {
    static constexpr std::string_view SPELLING = "Spelling";
    static constexpr std::string_view GRAMMAR = "Grammar";

    static constexpr std::string_view VARN_SPELLING = "spelling";
    static constexpr std::string_view VARN_GRAMMAR = "grammar";
    static constexpr std::string_view VARN_GRAMMAR_AND_PUNCTUATION = "grammar_and_punctuation";

    /// Letter case does not matter.
    static std::optional<std::string> translateFromVarnsSubjectNamesToFlashSubjectName(std::string_view serverName);
    /// Letter case matters. A subject with two server names always gives the first.
    static std::optional<std::string> translateFromFlashSubjectNameToVarnsSubjectName(std::string_view subjectName);
};

} // namespace zd
