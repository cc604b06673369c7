/*
 * Turns the text of a server answer into typed records. Each public method hands its own row
 * reader to one shared loop, which parses the answer, runs the reader over the rows in order and
 * collects what it returns. A row reader returns none for a row that lacks a field it can't do
 * without, and then only that row is lost. Nothing is kept between calls.
 */
#include "zendrill/api/ListReader.h"

#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"

#include <algorithm>

namespace zd {
namespace {

// The row reader decides which rows count, and the record type follows from it, so a new kind of
// list needs only a reader and a one-line method. None means that the answer as a whole can't be
// read, which callers can tell from an empty list.
template <class Record>
std::optional<std::vector<Record>> readList(std::string_view answer, std::optional<Record> (*readRow)(const Json&)) {
    std::vector<Record> records;
    if (StringTool::isStringJustWhitespace(answer)) return records;
    const auto rows = QLJson::tryParse(answer);
    // An object, a number or a bare string stops here, so the loop below meets only an array, or a
    // null, which has no rows.
    if (!rows || !(rows->is_array() || rows->is_null())) return std::nullopt;

    for (const Json& row : *rows)
        if (auto record = readRow(row)) records.push_back(std::move(*record));
    // Each row adds one record at most, so this can't fall below zero: 5 rows with 2 malformed
    // leave 3 records, and the warning says 2.
    if (const size_t malformed = rows->size() - records.size())
        QLLogger::warning("Malformed rows left out of a list: " + std::to_string(malformed));
    return records;
}

/// A name shows on one line: a line break within it would add lines to a row or a popup that has no room for them.
std::string oneLine(std::string text) {
    // The pair goes first, so that "a\r\nb" becomes "a b" with one space. After the single breaks
    // it would find nothing, and two spaces would be left.
    for (const char* lineBreak : {"\r\n", "\n", "\r"}) text = StringTool::replaceAll(text, lineBreak, " ");
    return text;
}

/// No score is left out, because the ones after it would move up a place.
std::optional<int> readScore(const Json& row) {
    // A score that can't be read becomes 0 and a negative one is raised to 0, so the shared loop
    // never finds a malformed row in this list.
    return std::max(QLJson::looseInteger(row).value_or(0), 0);
}

// The id and the name are required, while a missing avatar path becomes an empty string and the
// row stays.
std::optional<BuddyRecord> readBuddy(const Json& row) {
    const auto id = QLJson::looseInteger(row, "id");
    const auto username = QLJson::text(row, "username");
    if (!id || !username) return std::nullopt;
    return BuddyRecord{*id, oneLine(*username), QLJson::text(row, "avatarUrl").value_or("")};
}

// Builds on the buddy reader, so the same two fields are required here and the name is already on
// one line.
std::optional<FoundPlayer> readFoundPlayer(const Json& row) {
    const auto player = readBuddy(row);
    if (!player) return std::nullopt;
    const Json* classes = QLJson::array(row, "studentClasses");
    const bool hasClass = classes && !classes->empty();
    // Only the first class is looked at. A player with no class, or whose first class names no
    // school, is kept without a school.
    const auto school = hasClass ? QLJson::text(classes->front(), "schoolName") : std::nullopt;
    return FoundPlayer{player->id, player->username, school ? std::optional(oneLine(*school)) : std::nullopt};
}

// A missing name equals none of the texts, so it ends as OTHER, just as an unknown one does.
ChallengeRecord::State stateNamed(const std::optional<std::string>& name) {
    using State = ChallengeRecord::State;
    if (name == "game_over") return State::GAME_OVER;
    if (name == "my_turn") return State::MY_TURN;
    return name == "their_turn" ? State::THEIR_TURN : State::OTHER;
}

// Without both ids the row is dropped. A missing state or score isn't a reason to drop it: they
// become OTHER and 0.
std::optional<ChallengeRecord> readChallenge(const Json& row) {
    const auto id = QLJson::looseInteger(row, "id");
    const auto challengerId = QLJson::looseInteger(row, "challengerId");
    if (!id || !challengerId) return std::nullopt;
    return ChallengeRecord{*id, *challengerId, stateNamed(QLJson::text(row, "state")),
                           QLJson::looseInteger(row, "challengerScore").value_or(0),
                           QLJson::looseInteger(row, "userScore").value_or(0)};
}

} // namespace

std::optional<TopScores> ListReader::topScores(std::string_view answer) {
    return readList(answer, readScore);
}

std::optional<BuddyList> ListReader::buddies(std::string_view answer) {
    return readList(answer, readBuddy);
}

std::optional<FoundPlayers> ListReader::foundPlayers(std::string_view answer) {
    return readList(answer, readFoundPlayer);
}

std::optional<ChallengeList> ListReader::challenges(std::string_view answer) {
    return readList(answer, readChallenge);
}

} // namespace zd
