/*
 * Runs each step of a game on the notification that names it. A local game sends the follow-up
 * notification itself, where an online one hands the step to a server proxy. SCORE_SAVED comes
 * back to this controller, which then opens the end view and settles challenge and practice
 * reports.
 */
#include "zendrill/module/core/ZDModuleController.h"

#include "common/model/FlashVarsVO.h"
#include "common/tools/ArrayTool.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLLogger.h"
#include "zendrill/api/buddies/ZDChallengeCompleteProxy.h"
#include "zendrill/api/game/ZDActivateProxy.h"
#include "zendrill/api/game/ZDGameProxy.h"
#include "zendrill/api/game/ZDPracticeGameProxy.h"
#include "zendrill/api/game/ZDSaveScoreProxy.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/core/ZendrillModuleFacade.h"
#include "zendrill/rules/LetterGenerator.h"
#include "zendrill/rules/ZDGrandFinalConsts.h"

namespace zd {
namespace {

using Core = ZendrillModuleFacade;

bool isLocalGame() {
    return ZendrillVO::getInstance().practiceMode || !FlashVarsVO::getInstance().internetConnectionAllowed;
}

/// None for a game that the final does not have.
std::optional<std::string> chooseLocalLetters(ZendrillVO& record) {
    // The special builds are tried in turn, and only a regular game gets generated letters. The
    // final's lookup may come back empty, which the caller turns into an error popup.
    if (record.isLiveTVBuild()) return std::string(GameRules::LIVE_TV_LETTERS_AR.at(record.liveTVGameIndex()));
    if (record.isShowcaseBuild()) return std::string(*ArrayTool::chooseRandomElement(GameRules::SHOWCASE_LETTERS_AR));
    if (record.isGrandFinalBuild())
        return ZDGrandFinalConsts::retrieveLetters(record.grandFinalRoundName, record.grandFinalGameIndex);
    return LetterGenerator::generateLetters();
}

} // namespace

// A name registered for this command in the facade also needs a branch here, or it is merely
// logged.
void ZDModuleController::execute(const Notification& note) {
    if (note.name == Core::LOAD_GAME_ID_AND_LETTERS)
        loadGameIdAndLetters();
    else if (note.name == Core::ACTIVATE_AND_START_GAME)
        activateAndStartGame();
    else if (note.name == Core::SAVE_SCORE)
        saveScore();
    else if (note.name == Core::SCORE_SAVED)
        onScoreSaved();
    else if (note.name == Core::CHECK_AND_REPORT_PRACTICE_GAMES)
        reportPracticeGames();
    else
        QLLogger::switchNotFound(note.name);
}

void ZDModuleController::loadGameIdAndLetters() {
    ZendrillVO& record = ZendrillVO::getInstance();
    // A page laid out again for a new shape keeps its game: new letters would let a player turn the tablet until
    // they suit.
    if (record.isRelayout) return sendNotification(Core::GAME_ID_AND_LETTERS_ARE_READY);
    // The letters of an online game are left to the proxy, so nothing below runs for it.
    if (!isLocalGame()) return obtainProxy<ZDGameProxy>(*facade())->load();

    const auto letters = chooseLocalLetters(record);
    // Returning here leaves the record's letters as they were and never reports the game as ready.
    if (!letters) return sendNotification(Core::SHOW_ERROR_POPUP, PopupConsts::ZD_GAME_PROXY_LOAD_ERROR);
    record.letters = *letters;
    if (record.isGrandFinalBuild()) {
        // The gold order is looked up by the same round and index as the letters, so the two
        // belong to one game. Both are in the record before the game is reported ready.
        record.grandFinalOrigGoldOrderAr =
            ZDGrandFinalConsts::retrieveGoldOrder(record.grandFinalRoundName, record.grandFinalGameIndex).value();
        record.resetModifiedGoldOrderAr();
    }
    sendNotification(Core::GAME_ID_AND_LETTERS_ARE_READY);
}

void ZDModuleController::activateAndStartGame() {
    // The start view goes first, for local and online games alike, before activation is known to
    // have succeeded.
    sendNotification(Core::CLEAR_START_VIEW);
    if (isLocalGame()) return sendNotification(Core::GAME_ACTIVATED);
    obtainProxy<ZDActivateProxy>(*facade())->activate();
}

void ZDModuleController::saveScore() {
    // No server is asked, yet the notification leads to onScoreSaved() just as a saved score
    // would, so the end view and the practice counts still follow.
    if (isLocalGame()) return sendNotification(Core::SCORE_SAVED);
    obtainProxy<ZDSaveScoreProxy>(*facade())->saveScore();
}

void ZDModuleController::onScoreSaved() {
    sendNotification(Core::LOAD_END_VIEW);
    ZendrillVO& record = ZendrillVO::getInstance();
    if (record.challengeMode())
        obtainProxy<ZDChallengeCompleteProxy>(*facade())->completeChallenge(record.buddyId(),
                                                                            record.gameId.value_or(0));
    // The counts go up before the check below is sent, so that it includes the game just played. A
    // practice game played offline is counted too, but sends no check.
    if (record.practiceMode) {
        record.incrementPracticeCount();
        record.incrementPracticeGamesPopupCount();
    }
    // A challenge report asks for this once it is through, so that a refused practice report cannot hide its failure
    // or end the game under it.
    if (FlashVarsVO::getInstance().internetConnectionAllowed && !record.challengeMode())
        sendNotification(Core::CHECK_AND_REPORT_PRACTICE_GAMES);
}

void ZDModuleController::reportPracticeGames() {
    // With nothing counted, no proxy is obtained and no report is made.
    if (ZendrillVO::getInstance().practiceCount() > 0) obtainProxy<ZDPracticeGameProxy>(*facade())->reportGames();
}

} // namespace zd
