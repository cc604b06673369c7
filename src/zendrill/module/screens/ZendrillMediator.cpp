#include "zendrill/module/screens/ZendrillMediator.h"

#include "common/tools/ChunkLoader.h"
#include "common/tools/CustomEvent.h"
#include "common/tools/PopupConsts.h"
#include "platform/host/Application.h"
#include "zendrill/model/ZendrillModuleNotifications.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/hud/UILayer.h"

#include <utility>

namespace zd {

using Notes = ZendrillModuleNotifications;

void ZendrillMediator::onRegister() {
    QLMediator::onRegister();
    _game.setFlashVarsVO(FlashVarsVO::getInstance());

    _game.addEventListener(ChunkLoader::CHUNK_FINISHED_LOADING, this, [this](CustomEvent& event) {
        sendNotification(Notes::UPDATE_LOADING_MESSAGE, event.eventBody());
    });
    _game.addEventListener(ChunkLoader::ALL_CHUNKS_FINISHED_LOADING, this, [this] {
        _game.setVisible(true);
        sendNotification(Notes::SHOW_START_VIEW);
    });
    _game.addEventListener(Zendrill::ADD_MARKED_WORD_TO_LOG, this, [](CustomEvent& event) {
        ZendrillVO::getInstance().pushToLog(event.eventBody().as<GameLogEntry>());
    });
    _game.addEventListener(Zendrill::GOLD_TILE_COLLECTED, this,
                           [] { ZendrillVO::getInstance().incrementGoldTilesEarned(); });
    _game.addEventListener(Zendrill::DIAMOND_TILE_COLLECTED, this,
                           [] { ZendrillVO::getInstance().incrementDiamondTilesEarned(); });
    _game.addEventListener(Zendrill::GAME_OVER, this, &ZendrillMediator::onGameOver);
    _game.addEventListener(UILayer::UI_BACK_BUTTON_CLICK, this, [this] { askWhetherToQuit(Asker::EXIT_BUTTON); });
    _game.setupMe();
}

void ZendrillMediator::onRemove() {
    guardLeaving(false);
    QLMediator::onRemove();
}

Mediator::Interests ZendrillMediator::listNotificationInterests() const {
    return appended(QLMediator::listNotificationInterests(), {Notes::GAME_ACTIVATED, Notes::SCORE_SAVED});
}

void ZendrillMediator::handleNotification(const Notification& note) {
    if (note.name == Notes::GAME_ACTIVATED) {
        // A practice game can be played again at no cost; a competition or challenge game, once begun, cannot.
        if (!ZendrillVO::getInstance().practiceMode) guardLeaving(true);
        return _game.activationComplete();
    }
    // Until its score is saved, leaving would lose a finished game too.
    if (note.name == Notes::SCORE_SAVED) return guardLeaving(false);
    QLMediator::handleNotification(note);
}

void ZendrillMediator::handlePopupYesClick(std::string_view message) {
    if (message != PopupConsts::QUIT_ZENDRILL_QUERY) return QLMediator::handlePopupYesClick(message);
    const Asker asker = std::exchange(_exitQueryAsker, Asker::NONE);
    guardLeaving(false);
    if (asker == Asker::WINDOW) return Application::getInstance().exit();
    sendNotification(QLNotifications::EXIT_MODULE);
}

void ZendrillMediator::handlePopupNoClick(std::string_view message) {
    if (message == PopupConsts::QUIT_ZENDRILL_QUERY) _exitQueryAsker = Asker::NONE;
    QLMediator::handlePopupNoClick(message);
}

void ZendrillMediator::askWhetherToQuit(Asker asker) {
    _exitQueryAsker = asker;
    sendNotification(QLNotifications::SHOW_QUERY_POPUP, PopupConsts::QUIT_ZENDRILL_QUERY);
}

void ZendrillMediator::guardLeaving(bool guard) {
    if (guard == std::exchange(_guardingLeaving, guard)) return;
    Application& app = Application::getInstance();
    app.setLeavingLosesWork(guard);
    if (!guard) return app.removeEventListener(Application::CLOSE_REQUESTED, this);
    app.addEventListener(Application::CLOSE_REQUESTED, this, [this](Event& event) {
        event.preventDefault();
        askWhetherToQuit(Asker::WINDOW);
    });
}

void ZendrillMediator::onGameOver() {
    // Whether to leave a game that has ended is no longer a question. Hiding the saving popup takes any popup in its
    // place; a game that is saved puts its saving popup there anyway.
    if (std::exchange(_exitQueryAsker, Asker::NONE) != Asker::NONE)
        sendNotification(QLNotifications::HIDE_SAVING_POPUP);
    ZendrillVO::getInstance().populateGameOverData(_game.invalidWords(), _game.wordsCreated(), _game.numPoints());
    sendNotification(Notes::SAVE_SCORE);
}

} // namespace zd
