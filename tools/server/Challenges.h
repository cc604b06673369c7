#pragma once

#include "server/Buddies.h"
#include "server/Games.h"

namespace zd::server {

/// A challenge as one of its two players sees it. A score is absent until that player has had their turn.
struct Challenge {
    Id id;
    Id buddy;
    std::optional<std::int64_t> ownScore;
    std::optional<std::int64_t> buddyScore;
};

/// Challenges between buddies: one opens with a saved game, and the other answers on the same letters.
class Challenges {
public:
    explicit Challenges(Database& database) : _database(database), _games(database), _buddies(database) {}

    /// One challenge a buddy, the most pressing: the student's turn, else the buddy's turn, else the latest result.
    std::vector<Challenge> of(Id student) const;

    /// The game with which the student answers a challenge that waits for them. There is one: asked again, as by an
    /// app that was ended during the game, it gives the same game. Nothing once that game is saved, which then
    /// answers the challenge, as its report was lost, nor ever after once the challenge has its answer.
    std::optional<Game> issueAnswer(Id student, Id challenge);

    /// Enters a saved game as the answer that it was issued for, or else as a new challenge. It counts once.
    /// An answer need not name the buddy (0), whom the web page does not know.
    void report(Id student, Id buddy, Id game);

private:
    void open(Id student, Id buddy, const Game& game);
    void answer(Id buddy, const Game& game);

    Database& _database;
    Games _games;
    Buddies _buddies;
};

} // namespace zd::server
