/*
 * Looks up subject names in one small table, searched from the top in both directions, so the
 * order of its rows decides which server name a subject gets.
 */
#include "common/tools/SubjectConsts.h"

#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"

namespace zd {
namespace {

// Both server names for grammar lead to "Grammar", which translates back to "grammar", so a round
// trip may not restore the name.
struct Subject {
    std::string_view name;
    std::string_view serverName;
};

// Zendrill reports no exercises, so this holds only the subjects that border on it.
constexpr Subject SUBJECTS[] = {
    {SubjectConsts::SPELLING, SubjectConsts::VARN_SPELLING},
    {SubjectConsts::GRAMMAR, SubjectConsts::VARN_GRAMMAR},
    {SubjectConsts::GRAMMAR, SubjectConsts::VARN_GRAMMAR_AND_PUNCTUATION},
};

} // namespace

std::optional<std::string>
SubjectConsts::translateFromVarnsSubjectNamesToFlashSubjectName(std::string_view serverName) {
    // Only the sought name is lowered, so server names in the table must be lower case to match.
    const std::string sought = StringTool::toLowerCase(serverName);
    for (const Subject& subject : SUBJECTS)
        if (subject.serverName == sought) return std::string(subject.name);
    QLLogger::switchNotFound(serverName);
    return std::nullopt;
}

std::optional<std::string>
SubjectConsts::translateFromFlashSubjectNameToVarnsSubjectName(std::string_view subjectName) {
    for (const Subject& subject : SUBJECTS)
        if (subject.name == subjectName) return std::string(subject.serverName);
    QLLogger::switchNotFound(subjectName);
    return std::nullopt;
}

} // namespace zd
