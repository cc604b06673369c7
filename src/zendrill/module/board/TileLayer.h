#pragma once

#include "zendrill/module/board/PowerupIntro.h"
#include "zendrill/module/board/PowerupTile.h"

#include <array>

namespace zd {

class PointerEvent;

/// The board: the letter tiles on their puddles, the two power-up tiles, and all the dragging between them and the
/// tray. It never touches the tray itself; its owner does, on the board's bubbling events.
///
/// Pressing a board tile hides it and hands the pointer a copy. At most one tile is carried at a time, and a board tile
/// is hidden only while a carried tile stands for it or a power-up covers it.
class TileLayer : public QLComponent {
public:
    /// A tile was picked up from the board, was dragged, and left the hand.
    static constexpr std::string_view TILE_SELECTED = "HeyYouSelectedATile";
    static constexpr std::string_view TILE_MOVED = "HeyYouMovedATile";
    static constexpr std::string_view TILE_RELEASED = "HeyYouLetATileGo";
    /// The carried tile has arrived back home.
    static constexpr std::string_view MAKE_SPLATS = "MakeMeSomeSplats";
    static constexpr std::string_view ADD_TILE_TO_WORD_HOLDER = "AddingTheTileToWordHolder";
    static constexpr std::string_view REMOVE_TILE_FROM_WORD_HOLDER = "RemovingTheTileToWordHolder";
    /// A power-up tile was thrown out of the tray.
    static constexpr std::string_view DESTROYED_POWERUP_FROM_TILELAYER = "DestroyedPowerupFromTileLayer";

    static constexpr std::string_view GOLD_TILE_INTRO = "GoldTileIntro";
    static constexpr std::string_view DIAMOND_TILE_INTRO = "DiamondTileIntro";

    /// The owner shows `activeLayer` above its other layers. Whatever is carried, in the tray or falling lies in it.
    TileLayer(const SpriteRipperPtr& ripper, std::shared_ptr<Sprite> activeLayer);

    /// The set-up, in this order. The letters are those of ZendrillVO.
    void buildTileHitTestObject();
    void calcTilePositions();
    void buildTiles();
    /// Until this is called nothing can be picked up.
    void enableTileLayer();
    void clearStageEventListeners();
    void clearComponentData() override;

    /// These give the letter that the power-up covers, or none when no tile has the index chosen. A power-up that is
    /// still about is ended first.
    std::optional<char> turnATileGold() { return showPowerup(*_goldTile, _goldTileIntro); }
    std::optional<char> turnATileDiamond() { return showPowerup(*_diamondTile, _diamondTileIntro); }
    /// Explodes the power-up tile, wherever it is.
    void resetAllPowerups();
    void ensurePowerupIsOnCorrectLayer();

    void removeTileFromComponentsAr(const Tile& tile) { removeFromComponentsAr(tile); }

    /// The tile that is carried or on its way home, and the board tile that it stands for. Either may be null.
    const TilePtr& curFloatingTile() const { return _curFloatingTile; }
    const TilePtr& curStageTile() const { return _curStageTile; }
    /// Where a tile that is let go lands in the tray.
    const Rect& hitBox() const { return _hitBox; }

private:
    void ripArt();
    void onTileSelected(Event& event);
    void onFloatingTileSelected(Event& event);
    void followPointer();
    void onPointerMove(PointerEvent& event);
    void onPointerUp(PointerEvent& event);
    void dropInTray(Point pointer);
    void throwAway();
    void onSnappedBack();
    void onDestroyMe(Event& event);
    /// Empties both records, and shows the board tile again unless a power-up covers it.
    void endCarry();
    void releaseTile(Tile& tile);

    std::optional<char> showPowerup(PowerupTile& powerup, const std::shared_ptr<PowerupIntro>& intro);
    std::array<TilePtr, 2> powerups() const { return {_goldTile, _diamondTile}; }

    const std::shared_ptr<Sprite> _activeLayer;
    Rect _hitBox;
    std::string _tileLetterAr;
    std::vector<Point> _tilePosArray;
    std::vector<TilePtr> _boardTiles;
    const std::shared_ptr<GoldTile> _goldTile = make<GoldTile>();
    const std::shared_ptr<DiamondTile> _diamondTile = make<DiamondTile>();
    const std::shared_ptr<PowerupIntro> _goldTileIntro = make<PowerupIntro>();
    const std::shared_ptr<PowerupIntro> _diamondTileIntro = make<PowerupIntro>();

    TilePtr _curFloatingTile;
    TilePtr _curStageTile;
    /// Null once the power-up has gone into the tray, since the board tile grows back then.
    TilePtr _tileReplacedWithPowerup;
};

} // namespace zd
