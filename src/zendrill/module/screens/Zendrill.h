#pragma once

#include "common/tools/ViewNamesConsts.h"
#include "common/ui/base/QLView.h"
#include "zendrill/model/GameLog.h"
#include "zendrill/module/board/GameManager.h"

namespace zd {

class NotificationLayer;
class SplatLayer;
class StretchySlimeLayer;
class TileLayer;
class UILayer;

/// The screen on which one game is played. It joins the board, the tray, the judging and the head-up display, plays
/// the game's sounds, and reports what happens by bubbling events.
class Zendrill : public QLView {
public:
    static constexpr std::string_view VIEW_NAME = ViewNamesConsts::ZENDRILL_GAME_VIEW;

    static constexpr std::string_view GAME_OVER = "Zendrill.GameOver";
    /// A CustomEvent whose body is a GameLogEntry.
    static constexpr std::string_view ADD_MARKED_WORD_TO_LOG = "AddMarkedWordToLog";
    /// A marked word held that tile, whatever the judgement.
    static constexpr std::string_view GOLD_TILE_COLLECTED = "GoldTileCollected";
    static constexpr std::string_view DIAMOND_TILE_COLLECTED = "DiamondTileCollected";

    std::string_view viewName() const override { return VIEW_NAME; }

    /// Starts the build, whose steps the ChunkLoader spreads over frames and reports on this screen.
    void setupMe();
    /// Starts the countdown, once the screen is built.
    void activationComplete();

    const std::vector<std::string>& wordsCreated() const { return _gameManager.madeWords(); }
    const std::vector<std::string>& invalidWords() const { return _gameManager.invalidWords(); }
    int numPoints() const { return _gameManager.score(); }

private:
    void createGameBackground();
    void createDragBacking();
    void createSplatLayer();
    void createUILayer();
    void createTileLayer();
    void createNotificationLayer();

    void listenToTheBoard();
    void listenToTheComboBar();
    void startPlay();
    void viewEnterFrameLoop() override;
    void updateHud();
    void gameOver();

    void onMark();
    void logWord(const MarkRecord& mark);
    void acceptWord(const MarkRecord& mark);
    void refuseWord(const MarkRecord& mark);
    void onClear();

    void placePowerup(PowerUpLogEntry::Kind kind);
    void endPowerup();

    WordHolder& tray() { return _gameManager.wordHolder(); }

    GameManager _gameManager{scaleAmount()};
    /// True from the end of the countdown until game over.
    bool _gameEnabled = false;

    std::shared_ptr<StaticSpriteComponent> _dragBacking;
    /// The first iPad has none.
    std::shared_ptr<SplatLayer> _splatLayer;
    std::shared_ptr<UILayer> _uiLayer;
    std::shared_ptr<TileLayer> _tileLayer;
    std::shared_ptr<StretchySlimeLayer> _stretchySlimeLayer;
    std::shared_ptr<NotificationLayer> _notificationLayer;
    const std::shared_ptr<Sprite> _activeTileLayer = make<Sprite>();
};

} // namespace zd
