#pragma once

#include <optional>
#include <string_view>

namespace zd {

/// The words in which games and exercises report accomplishments to the learning platform.
struct AccomplishmentConsts {
    static constexpr std::string_view TYPE_GAME = "game";
    static constexpr std::string_view TYPE_EXERCISE = "exercise";
    static constexpr std::string_view TYPE_PRIZEWHEEL = "prizeWheel";
    static constexpr std::string_view TYPE_QUESTS = "quests";

    static constexpr std::string_view MS_MYSTERY_ITEM = "mystery_item";

    /// Levels count from 0. Any other level gives none, and one past the last also logs an error.
    static std::optional<std::string_view> getMinigameMilestoneFromLevel(int level);
};

} // namespace zd
