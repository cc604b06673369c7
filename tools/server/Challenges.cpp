/*
 * Keeps each challenge as a row that ties an opening game to the game answering it. A saved game
 * enters through report, which leads to open or answer depending on the game itself, while
 * issueAnswer hands out the game to play and may also end in answer. Repeating a report with the
 * same game and buddy leaves the row as it was.
 */
#include "server/Challenges.h"

#include "server/Refusal.h"

#include <set>

namespace zd::server {

std::vector<Challenge> Challenges::of(Id student) const {
    // NOT NULL gives 0 for a missing score, which sorts first. So rows where the student has yet
    // to play precede those that wait for the buddy, and finished ones follow from the highest
    // answering game down.
    constexpr const char* SQL = R"(
        SELECT challenges.id,
               iif(challengee = ?1, opening.student, challengee),
               iif(challengee = ?1, answering.score, opening.score) AS own,
               iif(challengee = ?1, opening.score, answering.score) AS theirs
        FROM challenges
        JOIN games AS opening ON opening.id = opening_game
        LEFT JOIN games AS answering ON answering.id = answering_game
        WHERE ?1 IN (challengee, opening.student)
        ORDER BY own NOT NULL, theirs NOT NULL, answering_game DESC, challenges.id)";

    std::vector<Challenge> challenges;
    std::set<Id> buddies;
    for (const Row& row : _database.query(SQL, {student})) {
        // Only a buddy's first row is kept, so the ORDER BY decides which challenge is shown.
        if (!buddies.insert(row.number(1)).second) continue;
        Challenge& challenge = challenges.emplace_back(Challenge{row.number(0), row.number(1)});
        if (!row.isNull(2)) challenge.ownScore = row.number(2);
        if (!row.isNull(3)) challenge.buddyScore = row.number(3);
    }
    return challenges;
}

std::optional<Game> Challenges::issueAnswer(Id student, Id challenge) {
    constexpr const char* SQL = R"(
        SELECT letters, answering_game FROM challenges JOIN games ON games.id = opening_game
        WHERE challenges.id = ? AND challengee = ?)";
    const auto opening = _database.first(SQL, {challenge, student});
    if (!opening) throw Refusal(NOT_FOUND, "No such challenge is waiting");
    // However often it is asked for once it has its answer.
    if (!opening->isNull(1)) return std::nullopt;

    const auto issued = _database.first("SELECT id FROM games WHERE answers = ? ORDER BY id", {challenge});
    if (!issued) return _games.issue(student, opening->text(0), challenge);
    const Game game = _games.get(student, issued->number(0));
    if (!game.score) return game;
    // With 0 the buddy check is passed over, and the game saved earlier becomes the answer.
    answer(0, game);
    return std::nullopt;
}

void Challenges::report(Id student, Id buddy, Id id) {
    const Game game = _games.get(student, id);
    if (!game.score) throw Refusal(CONFLICT, "The game has not been saved");
    if (game.answers)
        answer(buddy, game);
    else
        open(student, buddy, game);
}

void Challenges::open(Id student, Id buddy, const Game& game) {
    if (!_buddies.areBuddies(student, buddy)) throw Refusal(FORBIDDEN, "Only a buddy can be challenged");
    // Game 7 reported again for buddy 3 changes nothing, but for buddy 4 it is refused, as a game
    // opens one challenge at most.
    const auto earlier = _database.first("SELECT challengee FROM challenges WHERE opening_game = ?", {game.id});
    if (!earlier)
        _database.query("INSERT INTO challenges (opening_game, challengee) VALUES (?, ?)", {game.id, buddy});
    else if (earlier->number(0) != buddy)
        throw Refusal(CONFLICT, "The game belongs to another challenge");
}

// Both callers have checked that the game has a score and belongs to a challenge. The foreign key
// on games.answers means that the challenge's row is there to read.
void Challenges::answer(Id buddy, const Game& game) {
    const auto challenge = _database.first(
        "SELECT student, answering_game FROM challenges JOIN games ON games.id = opening_game WHERE challenges.id = ?",
        {*game.answers});
    if (buddy != 0 && buddy != challenge->number(0)) throw Refusal(CONFLICT, "The game belongs to another challenge");
    if (!challenge->isNull(1) && challenge->number(1) != game.id) throw Refusal(CONFLICT, "The challenge is over");
    _database.query("UPDATE challenges SET answering_game = ? WHERE id = ?", {game.id, *game.answers});
}

} // namespace zd::server
