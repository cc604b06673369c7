#pragma once

#include "platform/core/Singleton.h"
#include "zendrill/model/GameLog.h"

#include <array>
#include <optional>
#include <string_view>

namespace zd {

/// The build type, the mode of play and the current game, which the launcher and the game both read and write.
class ZendrillVO : public Singleton<ZendrillVO> {
public:
    static constexpr std::string_view REGULAR_COMPETITION = "Regular Competition";
    static constexpr std::string_view LIVE_TV_BUILD = "Live TV Promo";
    static constexpr std::string_view GRAND_FINAL_BUILD = "Grand Final";
    static constexpr std::string_view SHOWCASE_BUILD = "Showcase";
    static constexpr std::array ALLOWED_BUILD_TYPES_AR{REGULAR_COMPETITION, LIVE_TV_BUILD, GRAND_FINAL_BUILD,
                                                       SHOWCASE_BUILD};

    static constexpr int DEFAULT_GAME_LENGTH = 180;

    /// Forgets the game, the mode and the launch's login. The build's settings and the practice counters stay.
    void resetVO();
    void resetGameVO();

    const std::string& buildType() const { return _buildType; }
    /// A type that is not one of the four only gives a warning.
    void setBuildType(std::string_view type);
    bool isRegularBuild() const { return _buildType == REGULAR_COMPETITION; }
    bool isLiveTVBuild() const { return _buildType == LIVE_TV_BUILD; }
    bool isGrandFinalBuild() const { return _buildType == GRAND_FINAL_BUILD; }
    bool isShowcaseBuild() const { return _buildType == SHOWCASE_BUILD; }

    /// In seconds. Anything below 1 stands for the default.
    int gameLength() const { return _gameLength < 1 ? DEFAULT_GAME_LENGTH : _gameLength; }
    void setGameLength(int seconds) { _gameLength = seconds; }

    /// Without a challenge's id, it is a new challenge rather than the answer to one.
    void createChallenge(int buddyId, int challengeId = 0);
    bool challengeMode() const { return _game.challengeMode; }
    int buddyId() const { return _game.buddyId; }
    int challengeId() const { return _game.challengeId; }

    /// Each call moves on to the next of the five letter sets: 1, 2, 3, 4, 0, 1…
    int liveTVGameIndex();

    void pushToLog(GameLogEntry entry) { _game.log.push_back(std::move(entry)); }
    const GameLog& gameLog() const { return _game.log; }
    void incrementGoldTilesEarned() { ++_game.goldTilesEarned; }
    void incrementDiamondTilesEarned() { ++_game.diamondTilesEarned; }
    int goldTilesEarned() const { return _game.goldTilesEarned; }
    int diamondTilesEarned() const { return _game.diamondTilesEarned; }

    /// Counts an accepted word's points towards `meaningOfLife`.
    void addScore(int points) { _game.scores.push_back(points); }
    /// The sum by which the competition server checks the score.
    int meaningOfLife() const;

    /// Repeats are dropped from each list, and then the words are put in lower case and trimmed.
    void populateGameOverData(std::vector<std::string> invalidWords, std::vector<std::string> validWords, int points);
    const std::vector<std::string>& validWords() const { return _game.validWords; }
    const std::vector<std::string>& invalidWords() const { return _game.invalidWords; }
    int points() const { return _game.points; }

    /// The practice games that have not been reported to the server yet.
    int practiceCount() const { return _practiceCount; }
    void incrementPracticeCount() { ++_practiceCount; }
    void resetPracticeCount() { _practiceCount = 0; }
    int practiceGamesPopupCount() const { return _practiceGamesPopupCount; }
    void incrementPracticeGamesPopupCount() { ++_practiceGamesPopupCount; }
    void resetPracticeGamesPopupCount() { _practiceGamesPopupCount = 0; }

    /// Goes round and round the final's gold order. None when there is no order.
    std::optional<int> retrieveNextGoldIndex();
    void resetModifiedGoldOrderAr() { _remainingGoldOrder.clear(); }

    bool practiceMode = false;
    bool showRegisterBtn = false;
    bool showParentPopupNext = true;
    bool madeItToEndView = false;
    /// One for each tile; empty until the game has been dealt.
    std::string letters;
    /// The module is being started again to lay out, for a new shape of the page, the game that was dealt: it keeps
    /// that game, with the server's game id, rather than asking for another, and its start is not counted twice.
    bool isRelayout = false;
    /// Only a game that the server issued has one.
    std::optional<int> gameId;

    /// The login that came with the launch address.
    std::string prepopulatedUserName;
    std::string prepopulatedPassword;
    bool loginDetailsArePrepopulated = false;

    std::optional<int> grandFinalistMascotId;
    std::string grandFinalistFirstName;
    double grandFinalistHandicapMultiplier = 1;
    std::string grandFinalRoundName;
    std::optional<int> grandFinalGameIndex;
    /// The board indexes at which the final's gold tiles appear.
    std::vector<int> grandFinalOrigGoldOrderAr;

private:
    friend Singleton;
    ZendrillVO() = default;

    struct Game {
        bool challengeMode = false;
        int buddyId = 0;
        int challengeId = 0;
        GameLog log;
        int goldTilesEarned = 0;
        int diamondTilesEarned = 0;
        std::vector<int> scores;
        std::vector<std::string> validWords;
        std::vector<std::string> invalidWords;
        int points = 0;
    };

    std::string _buildType{REGULAR_COMPETITION};
    int _gameLength = 0;
    Game _game;
    int _practiceCount = 0;
    int _practiceGamesPopupCount = 0;
    int _liveTVGameIndex = 0;
    std::vector<int> _remainingGoldOrder;
};

} // namespace zd
