#pragma once

#include "common/tools/TimeTool.h"
#include "zendrill/module/board/WordHolder.h"

namespace zd {

/// The judgement of a marked word.
struct MarkRecord {
    /// In upper case.
    std::string word;
    /// The word list holds it, even if it is banned.
    bool validWord = false;
    /// It has been accepted before in this game.
    bool duplicateWord = false;
    /// It is banned.
    bool blocked = false;
    /// 0 unless the word was accepted.
    int points = 0;
    /// As it was handed in.
    double comboMultiplier = 1;
    bool hasGold = false;
    bool hasDiamond = false;
    /// The tray held a power-up, which the caller now ends.
    bool resetCombo = false;

    bool isAccepted() const { return validWord && !duplicateWord && !blocked; }
};

/// One game's clock, tray, words and score. Nothing pauses the clock.
class GameManager {
public:
    explicit GameManager(double scaleAmount);

    void startGame();
    void gameOver() { _running = false; }
    /// Lays out the tray while the game runs. Called once a frame.
    void updateGameState();

    /// Judges the word in the tray, and leaves it there. None when the tray is empty.
    std::optional<MarkRecord> markCurrentWord(double comboMultiplier);

    /// The time remaining, "02:59". None before the first tick.
    std::optional<std::string> getTime() const { return _clock.getTimeText(); }
    int getTimeElapsed() const { return _clock.getNumOfSecondsElapsed(); }
    bool isGameOver() const { return _clock.getNumOfSecondsRemaining() == 0; }

    int score() const { return _score; }
    /// The accepted words, and every mark of a word that the list lacks, both in order and in upper case.
    const std::vector<std::string>& madeWords() const { return _madeWords; }
    const std::vector<std::string>& invalidWords() const { return _invalidWords; }
    /// The marks of unknown and of repeated words.
    int failedAttemps() const { return _failedAttempts; }
    WordHolder& wordHolder() { return _wordHolder; }

    static TilePtr buildFloatingTile(char letter, const SpriteRipperPtr& ripper, Point position);

private:
    TimeTool _clock;
    WordHolder _wordHolder;
    bool _running = false;
    int _score = 0;
    int _failedAttempts = 0;
    std::vector<std::string> _madeWords;
    std::vector<std::string> _invalidWords;
};

} // namespace zd
