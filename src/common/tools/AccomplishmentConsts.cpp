/*
 * Turns a level counted from 0 into a milestone name counted from 1: level 0 gives "level_1", 3
 * gives "level_4", and 4 logs an error.
 */
#include "common/tools/AccomplishmentConsts.h"

#include "common/tools/QLLogger.h"

namespace zd {
namespace {

constexpr std::string_view MINIGAME_MILESTONES[] = {"level_1", "level_2", "level_3", "level_4"};

} // namespace

std::optional<std::string_view> AccomplishmentConsts::getMinigameMilestoneFromLevel(int level) {
    // Negative levels must leave before the cast below, which would make them huge.
    if (level < 0) return std::nullopt;
    if (static_cast<size_t>(level) < std::size(MINIGAME_MILESTONES)) return MINIGAME_MILESTONES[level];
    QLLogger::error(QLError("Attempted to retrieve a Minigame Milestone that doesn't exist!"), {{"level", level}});
    return std::nullopt;
}

} // namespace zd
