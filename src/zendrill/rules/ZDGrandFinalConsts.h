#pragma once

#include "zendrill/rules/GameRules.h"

#include <optional>
#include <string>
#include <vector>

namespace zd {

/// One finalist: the frame of their monster, their name as shown, and their handicap multiplier.
struct ZDFinalistObject {
    int mascotId;
    std::string_view name;
    double multi;
};

/// The competition final, in which everyone plays the same letters and finds the power-ups in the same places.
struct ZDGrandFinalConsts {
    static constexpr std::string_view SEMIFINAL_01 = "Semi-Final 1";
    static constexpr std::string_view SEMIFINAL_02 = "Semi-Final 2";
    static constexpr std::string_view GRAND_FINAL = "Grand Final";
    static constexpr int NUM_GAMES_PER_SECTION = 3;

    /// The handicap multipliers, by school year.
    static constexpr double YEAR_1 = 2.13;
    static constexpr double YEAR_2 = 1.942;
    static constexpr double YEAR_3 = 1.444;
    static constexpr double YEAR_4 = 1.201;
    static constexpr double YEAR_5 = 1.065;
    static constexpr double YEAR_6 = 1;

    static constexpr ZDFinalistObject USERS_AR[] = {
        {0, "Mia T", YEAR_1},   {1, "Arlo B", YEAR_1},  {2, "Priya S", YEAR_2}, {3, "Hugo L", YEAR_2},
        {4, "Zara K", YEAR_3},  {5, "Minh N", YEAR_3},  {6, "Isla MW", YEAR_4}, {7, "Omar H", YEAR_4},
        {8, "Talia R", YEAR_5}, {9, "Felix D", YEAR_5}, {10, "Ruby C", YEAR_6}, {11, "Jarrah P", YEAR_6}};

    /// Both give none for an unknown round, and for a game that is missing or not 0 to 2.
    static std::optional<std::string> retrieveLetters(std::string_view roundName, std::optional<int> gameIndex);
    /// The board indexes that the game's power-ups take, one after another.
    static std::optional<std::vector<int>> retrieveGoldOrder(std::string_view roundName, std::optional<int> gameIndex);
};

} // namespace zd
