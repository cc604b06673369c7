#pragma once

#include "common/api/QLController.h"

namespace zd {

/// Carries a game through the steps that may need the competition server: letters, activation, the score, and what
/// follows a saved score. A practice game, or one that may not go online, takes each step at once by itself.
class ZDModuleController : public QLController {
public:
    void execute(const Notification& note) override;

private:
    void loadGameIdAndLetters();
    void activateAndStartGame();
    void saveScore();
    void onScoreSaved();
    void reportPracticeGames();
};

} // namespace zd
