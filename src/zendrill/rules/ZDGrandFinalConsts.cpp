/*
 * Holds the fixed letters and power-up places of the three rounds and looks them up by round name
 * and game index. Both public lookups go through roundWithGame, which checks the name and the
 * index together, and then copy the row they need out of the constant tables. Row n of a round's
 * letters belongs with row n of its gold order.
 */
#include "zendrill/rules/ZDGrandFinalConsts.h"

namespace zd {
namespace {

using LetterSets = std::string_view[ZDGrandFinalConsts::NUM_GAMES_PER_SECTION];
using GoldOrders = int[ZDGrandFinalConsts::NUM_GAMES_PER_SECTION][GameRules::NUM_OF_TILES];

// One string of 15 upper-case letters for each game of the round.
constexpr LetterSets SEMIFINAL_01_LETTERS_AR = {"SQJCMEVDNPGIAUL", "PDSOMEZNGCQHRAU", "GRBMUHNTEQXIOPS"};
constexpr LetterSets SEMIFINAL_02_LETTERS_AR = {"TGIECAHLPBOJXDS", "TIGDKNPBZOEWMAL", "IGLAEQPMUCBHXDT"};
constexpr LetterSets GRAND_FINAL_LETTERS_AR = {"IHYEDGNZCTOLARS", "UQYEGMZCTOLISBP", "SIRHLYEDACGTNWO"};

// Each row lists board indexes from 0 to 14 in the order they are used. An index may come back:
// the first row starts with 0 and has it again in tenth place.
constexpr GoldOrders SEMIFINAL_01_GOLD_AR = {{0, 5, 10, 1, 14, 11, 4, 6, 2, 0, 3, 13, 10, 7, 5},
                                             {1, 3, 6, 8, 4, 14, 10, 6, 5, 3, 2, 11, 8, 10, 2},
                                             {11, 0, 2, 14, 4, 5, 9, 10, 7, 3, 2, 1, 7, 11, 13}};
constexpr GoldOrders SEMIFINAL_02_GOLD_AR = {{6, 11, 7, 2, 12, 4, 14, 1, 0, 1, 8, 1, 9, 13, 10},
                                             {12, 13, 12, 2, 1, 9, 5, 3, 6, 9, 10, 1, 8, 6, 2},
                                             {9, 2, 13, 14, 3, 1, 3, 0, 9, 6, 1, 2, 14, 13, 4}};
constexpr GoldOrders GRAND_FINAL_GOLD_AR = {{14, 11, 14, 0, 2, 4, 5, 6, 10, 6, 5, 13, 7, 4, 0},
                                            {7, 3, 7, 4, 10, 8, 12, 9, 14, 13, 9, 4, 8, 2, 10},
                                            {0, 2, 10, 4, 2, 13, 11, 3, 9, 11, 13, 14, 10, 1, 2}};

// Refers to the tables without copying them, which works because they last as long as the program.
struct Round {
    std::string_view name;
    const LetterSets& letters;
    const GoldOrders& goldOrders;
};

constexpr Round ROUNDS[] = {{ZDGrandFinalConsts::SEMIFINAL_01, SEMIFINAL_01_LETTERS_AR, SEMIFINAL_01_GOLD_AR},
                            {ZDGrandFinalConsts::SEMIFINAL_02, SEMIFINAL_02_LETTERS_AR, SEMIFINAL_02_GOLD_AR},
                            {ZDGrandFinalConsts::GRAND_FINAL, GRAND_FINAL_LETTERS_AR, GRAND_FINAL_GOLD_AR}};

/// Null unless there is such a round and it has that game.
const Round* roundWithGame(std::string_view roundName, std::optional<int> gameIndex) {
    // Both callers dereference the index and use it as a subscript without a check of their own,
    // so a missing or outlying one has to stop here.
    if (!gameIndex || *gameIndex < 0 || *gameIndex >= ZDGrandFinalConsts::NUM_GAMES_PER_SECTION) return nullptr;
    for (const Round& round : ROUNDS)
        if (round.name == roundName) return &round;
    return nullptr;
}

} // namespace

std::optional<std::string> ZDGrandFinalConsts::retrieveLetters(std::string_view roundName,
                                                               std::optional<int> gameIndex) {
    const Round* round = roundWithGame(roundName, gameIndex);
    if (!round) return std::nullopt;
    return std::string(round->letters[*gameIndex]);
}

std::optional<std::vector<int>> ZDGrandFinalConsts::retrieveGoldOrder(std::string_view roundName,
                                                                      std::optional<int> gameIndex) {
    const Round* round = roundWithGame(roundName, gameIndex);
    if (!round) return std::nullopt;
    // The reference keeps the array type. A plain auto would decay to a pointer, from which
    // std::begin and std::end cannot tell the length.
    const auto& order = round->goldOrders[*gameIndex];
    return std::vector<int>(std::begin(order), std::end(order));
}

} // namespace zd
