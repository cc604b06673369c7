#pragma once

#include "server/Database.h"

namespace zd::server {

struct Game {
    Id id;
    std::string letters;
    /// The challenge that this game was started to answer.
    std::optional<Id> answers;
    bool activated = false;
    /// Set once the game is saved.
    std::optional<std::int64_t> score;
    /// Whatever else the save said.
    std::string details;
};

/// Competition games, which are issued, then activated, then saved once. A student finds only their own.
class Games {
public:
    explicit Games(Database& database) : _database(database) {}

    /// Four vowels, eight common consonants and three rare ones, all different; a U brings a Q.
    static std::string dealLetters();

    Game issue(Id student, const std::string& letters, std::optional<Id> answers = std::nullopt);
    Game get(Id student, Id game) const;
    void activate(Id student, Id game);
    /// The same save again changes nothing; a different one is refused.
    void save(Id student, Id game, std::int64_t score, const std::string& details);

    /// The best first, and no more than the app's popup has room for.
    std::vector<std::int64_t> topScores(Id student) const;

private:
    Database& _database;
};

} // namespace zd::server
