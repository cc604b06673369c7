#pragma once

#include "common/tools/JsonFwd.h"

#include <string>
#include <variant>
#include <vector>

namespace zd {

/// A word that was marked, valid or not.
struct WordLogEntry {
    /// In lower case.
    std::string word;
    double multiplier = 1;
    int elapsedSeconds = 0;

    bool operator==(const WordLogEntry&) const = default;
};

/// A gold or diamond tile that was placed on the board.
struct PowerUpLogEntry {
    enum class Kind { GOLD, DIAMOND };

    Kind kind = Kind::GOLD;
    /// In lower case.
    char letter = 'a';

    bool operator==(const PowerUpLogEntry&) const = default;
};

using GameLogEntry = std::variant<WordLogEntry, PowerUpLogEntry>;
using GameLog = std::vector<GameLogEntry>;

/// The log as the competition server reads it.
Json gameLogToJson(const GameLog& log);

} // namespace zd
