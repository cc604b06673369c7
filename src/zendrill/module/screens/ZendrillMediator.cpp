#include "zendrill/module/screens/ZendrillMediator.h"

#include "common/tools/ChunkLoader.h"
#include "common/tools/CustomEvent.h"
#include "common/tools/PopupConsts.h"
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
    _game.addEventListener(UILayer::UI_BACK_BUTTON_CLICK, this, [this] {
        _askingToQuit = true;
        sendNotification(QLNotifications::SHOW_QUERY_POPUP, PopupConsts::QUIT_ZENDRILL_QUERY);
    });
    _game.setupMe();
}

void ZendrillMediator::onRemove() {
    _leavingHold.reset();
    QLMediator::onRemove();
}

Mediator::Interests ZendrillMediator::listNotificationInterests() const {
    return appended(QLMediator::listNotificationInterests(), {Notes::GAME_ACTIVATED});
}

void ZendrillMediator::handleNotification(const Notification& note) {
    if (note.name == Notes::GAME_ACTIVATED) {
        // A practice game can be played again at no cost; a competition or challenge game, once begun, cannot.
        if (!ZendrillVO::getInstance().practiceMode) _leavingHold.emplace();
        return _game.activationComplete();
    }
    QLMediator::handleNotification(note);
}

void ZendrillMediator::handlePopupYesClick(std::string_view message) {
    // The window asks the same question, and its Yes quits the app instead.
    if (message != PopupConsts::QUIT_ZENDRILL_QUERY) return QLMediator::handlePopupYesClick(message);
    if (!std::exchange(_askingToQuit, false)) return;
    _leavingHold.reset();
    sendNotification(QLNotifications::EXIT_MODULE);
}

void ZendrillMediator::handlePopupNoClick(std::string_view message) {
    if (message == PopupConsts::QUIT_ZENDRILL_QUERY) _askingToQuit = false;
    QLMediator::handlePopupNoClick(message);
}

void ZendrillMediator::onGameOver() {
    // Whether to leave a game that has ended is no longer a question. Hiding the saving popup takes any popup in its
    // place; a game that is saved puts its saving popup there anyway.
    if (std::exchange(_askingToQuit, false)) sendNotification(QLNotifications::HIDE_SAVING_POPUP);
    ZendrillVO::getInstance().populateGameOverData(_game.invalidWords(), _game.wordsCreated(), _game.numPoints());
    // The save that this starts holds leaving from now on.
    sendNotification(Notes::SAVE_SCORE);
    _leavingHold.reset();
}

} // namespace zd
