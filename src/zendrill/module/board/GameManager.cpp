/*
 * Keeps the books of one game: it starts the countdown, judges the word in the tray and adds up
 * the score. A mark goes through the word list, the bans and the words already made, in that
 * order, and only a word that passes all three is scored and remembered. The tray is read and left
 * as it was, so an accepted word that is marked again comes out as a repeat.
 */
#include "zendrill/module/board/GameManager.h"

#include "common/tools/ArrayTool.h"
#include "common/tools/QLLogger.h"
#include "platform/core/Numbers.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/rules/Dictionary.h"
#include "zendrill/rules/GameRules.h"
#include "zendrill/rules/ScoreManager.h"

namespace zd {
namespace {

/// Each step is cut to a whole number before the next, as on the server.
int pointsFor(const MarkRecord& mark) {
    int points = ScoreManager::getScore(mark.word);
    // A word worth 5 with two factors of 1.5 goes from 5 to 7 to 10, where a single product of
    // 11.25 would give 11.
    const auto multiplyBy = [&points](double factor) { points = toInt(points * factor); };
    multiplyBy(mark.comboMultiplier);
    if (mark.hasGold) multiplyBy(GameRules::GOLD_TILE_RULES.multi);
    if (mark.hasDiamond) multiplyBy(GameRules::DIAMOND_TILE_RULES.multi);
    const ZendrillVO& record = ZendrillVO::getInstance();
    if (record.isGrandFinalBuild()) multiplyBy(record.grandFinalistHandicapMultiplier);
    return points;
}

} // namespace

GameManager::GameManager(double scaleAmount)
    : _clock(0, ZendrillVO::getInstance().gameLength(), TimeTool::COUNT_DOWN), _wordHolder(scaleAmount) {}

void GameManager::startGame() {
    // A second call leaves the clock alone, until gameOver lowers the flag.
    if (std::exchange(_running, true)) return QLLogger::debug("Game has already been started");
    _clock.start();
}

void GameManager::updateGameState() {
    if (_running) _wordHolder.sortTiles();
}

std::optional<MarkRecord> GameManager::markCurrentWord(double comboMultiplier) {
    MarkRecord mark{.word = _wordHolder.getCurWord(),
                    .comboMultiplier = comboMultiplier,
                    .hasGold = _wordHolder.hasGoldTile(),
                    .hasDiamond = _wordHolder.hasDiamondTile()};
    if (mark.word.empty()) return std::nullopt;
    mark.resetCombo = mark.hasGold || mark.hasDiamond;

    const Dictionary& dictionary = Dictionary::getInstance();
    mark.validWord = dictionary.isWordInDictionary(mark.word);
    if (!mark.validWord) {
        _invalidWords.push_back(mark.word);
        ++_failedAttempts;
    } else if (dictionary.isWordBlocked(mark.word)) {
        // A banned word counts neither as made nor as a failed attempt.
        mark.blocked = true;
    } else if (ArrayTool::checkForMatch(mark.word, _madeWords)) {
        mark.duplicateWord = true;
        ++_failedAttempts;
    } else {
        _madeWords.push_back(mark.word);
        mark.points = pointsFor(mark);
        // The sum is taken as a double, so it cannot overflow an int before toInt.
        _score = toInt(static_cast<double>(_score) + mark.points);
    }
    return mark;
}

TilePtr GameManager::buildFloatingTile(char letter, const SpriteRipperPtr& ripper, Point position) {
    const auto tile = make<Tile>();
    tile->createTile(letter, ripper);
    tile->setPosition(position);
    return tile;
}

} // namespace zd
