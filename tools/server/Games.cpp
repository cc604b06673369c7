/*
 * Keeps games as rows of one table, each tied to the student it was issued to. Activating and
 * saving go through get first, so a game that is missing or another student's is refused before
 * anything is written. That check and the update are separate statements, with no transaction
 * opened here.
 */
#include "server/Games.h"

#include "server/Refusal.h"
#include "server/Secrets.h"

namespace zd::server {

namespace {

constexpr std::int64_t TOP_SCORE_COUNT = 5;

// Works on its own copy of the bag and erases each letter drawn, so no place is drawn twice. The
// count must not exceed the bag's size.
std::string draw(std::string bag, int count) {
    std::string drawn;
    while (count-- > 0) {
        const size_t index = randomBelow(bag.size());
        drawn += bag[index];
        bag.erase(index, 1);
    }
    return drawn;
}

} // namespace

std::string Games::dealLetters() {
    const std::string vowels = draw("AEIOU", 4);
    const bool hasU = vowels.find('U') != std::string::npos;
    // With a U, the Q takes one of the three rare places and leaves two to draw; either way 4 + 8
    // + 3 makes 15 letters.
    return vowels + draw("LNRSTDGBCMP", 8) + (hasU ? 'Q' + draw("FHVWYKJXZ", 2) : draw("FHVWYKJXQZ", 3));
}

Game Games::issue(Id student, const std::string& letters, std::optional<Id> answers) {
    const auto row = _database.first("INSERT INTO games (student, letters, answers) VALUES (?, ?, ?) RETURNING id",
                                     {student, letters, answers ? Value(*answers) : Value()});
    return {row->number(0), letters, answers};
}

Game Games::get(Id student, Id id) const {
    const auto row = _database.first(
        "SELECT letters, answers, activated, score, details FROM games WHERE id = ? AND student = ?", {id, student});
    if (!row) throw Refusal(NOT_FOUND, "No such game");

    Game game{.id = id, .letters = row->text(0), .activated = row->number(2) != 0};
    if (!row->isNull(1)) game.answers = row->number(1);
    // The details are read only beside a score, as text() throws on a null column.
    if (!row->isNull(3)) {
        game.score = row->number(3);
        game.details = row->text(4);
    }
    return game;
}

void Games::activate(Id student, Id game) {
    _database.query("UPDATE games SET activated = 1 WHERE id = ?", {get(student, game).id});
}

void Games::save(Id student, Id id, std::int64_t score, const std::string& details) {
    const Game game = get(student, id);
    if (!game.activated) throw Refusal(CONFLICT, "The game has not been activated");
    // Tests whether a score is present, not its value, so a saved 0 also counts as a result.
    if (game.score && (game.score != score || game.details != details))
        throw Refusal(CONFLICT, "The game has another result already");
    _database.query("UPDATE games SET score = ?, details = ? WHERE id = ?", {score, details, id});
}

std::vector<std::int64_t> Games::topScores(Id student) const {
    constexpr const char* SQL = "SELECT score FROM games WHERE student = ? AND score NOT NULL ORDER BY 1 DESC LIMIT ?";
    std::vector<std::int64_t> scores;
    for (const Row& row : _database.query(SQL, {student, TOP_SCORE_COUNT})) scores.push_back(row.number(0));
    return scores;
}

} // namespace zd::server
