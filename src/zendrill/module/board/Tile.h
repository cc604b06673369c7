#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"
#include "zendrill/module/hud/GameLayout.h"

namespace zd {

class Explosion;

/// One letter monster: on the board, in the hand, in the tray or falling. It decides nothing about the game. It does
/// as it is told, and reports by bubbling events what the pointer did to it.
class Tile : public AnimatedSpriteComponent {
public:
    /// A press on a tile that rests on the board, and on one that does not.
    static constexpr std::string_view TILE_SELECTED = "TileClicked";
    static constexpr std::string_view TILE_SELECTED_FLOATING = "TileSelectedFloating";
    static constexpr std::string_view TILE_HOVER = "TileHover";
    /// The return home has ended.
    static constexpr std::string_view SNAPPED_BACK = "SnappedBack";
    /// Raised on every frame that a thrown tile is out of sight.
    static constexpr std::string_view DESTROY_ME = "DestroyMe";
    /// An explosion has ended.
    static constexpr std::string_view REMOVE_POWERUP_FROM_WORD_HOLDER = "RemovePowerupFromWordHolder";

    /// In design pixels.
    static constexpr int WIDTH = GameLayout::TILE_WIDTH;
    static constexpr int HEIGHT = GameLayout::TILE_HEIGHT;

    enum State {
        STATE_DEFAULT,
        STATE_TAP,
        STATE_DRAGGING,
        STATE_PLACED,
        STATE_INVALID,
        STATE_CORRECT,
        STATE_REMOVED,
        STATE_DROPPED
    };

    /// "TileA" for A.
    static std::string sequenceNameOf(char letter) { return std::string("Tile") + letter; }

    /// The letter's sequence must have been ripped.
    virtual void createTile(char letter, const SpriteRipperPtr& ripper, std::string_view slimeColor = "none");
    void clearComponentData() override;

    /// In upper case.
    char tileLetter() const { return _tileLetter; }
    /// The `splatDrops` name of its puddle's colour.
    const std::string& slimeColor() const { return _slimeColor; }
    State state() const { return _curState; }

    /// The size of the picture, whatever the tile's scale.
    double width() const override { return skinWidth(); }
    double height() const override { return skinHeight(); }
    Point centre() const { return position() + size() / 2; }

    /// Places the tile at the point less the pick-up offset.
    void setPosition(Point position) override;
    void setTileClickOffset(Point offset) { _tileClickOffset = offset; }
    /// Tweens to that scale.
    void scale(double factor) { tweenParams({.scaleX = factor, .scaleY = factor}); }

    /// Home, on the board. Setting it puts the tile there.
    Point origPos() const { return _origPos; }
    void setOrigPos(Point home);
    /// Whether the tile goes home, rather than away, when it is let go outside the tray.
    bool hasHome() const { return _hasHome; }
    void tileHasHome() { _hasHome = true; }
    void doesNotHaveHome() { _hasHome = false; }

    /// After either, the pointer holds the tile by its centre.
    void pickedUp() { pickUp(STATE_TAP); }
    void pickedUpFromWordBox() { pickUp(STATE_REMOVED); }
    /// The press point, which the pointer must leave by a few pixels before the tile follows it.
    void setOrigMouse(Point point) { _origMouse = point; }
    void moveTo(Point pointer);
    void placed();

    /// Raises SNAPPED_BACK on arrival, which is at once for a tile that has not moved.
    void tweenHome();
    bool isTweeningHome() const { return _tweeningHome; }
    /// Of the last return home, in degrees and in design pixels.
    double direction() const { return _direction; }
    int distance() const { return _distance; }

    /// Shows the tile, springing up on its home from a fraction of its size.
    void grow();
    /// These show the judgement for two and a half seconds.
    void correct() { showJudgement(STATE_CORRECT); }
    void incorrect() { showJudgement(STATE_INVALID); }
    /// Back to rest, at home and at full size.
    void resetTile();

    /// Throws the tile away: it flies on as it was moving, and falls.
    void destroy();
    void updateRollingCache();

    /// Bursts into pieces for half a second, and is then hidden, whole again and at home. Meanwhile it takes no input
    /// and cannot explode again.
    void explode();
    bool isExploding() const { return _pieces != nullptr; }
    /// Cuts a running explosion short.
    void finishExplosion();

    /// A board tile's place, counted row by row.
    std::optional<int> tileIndex;

protected:
    void setupTile(const SpriteRipperPtr& ripper, std::string_view sequenceName);
    virtual void hideNonExplodingBits() { _bitmapSkin->setVisible(false); }
    virtual void showNonExplodingBits() { _bitmapSkin->setVisible(true); }

    char _tileLetter = ' ';
    std::string _slimeColor;

private:
    void defaultStateFunc() override;
    void moveLoop() override;
    /// Only the picture counts, so that a glow never takes a neighbour's press.
    Hit hitContent(Point point) const override;

    void onTileClick();
    void onMouseOver();
    void onMouseOut();

    Point size() const { return {width(), height()}; }
    bool takesInput() const { return _curState != STATE_DROPPED && !isExploding() && !isCleared(); }
    void setState(State state);
    void showJudgement(State state);
    void pickUp(State state);
    void onArrivedHome();
    /// Abandons whatever the tween was doing, and leaves it ready for a short, even move.
    void stopMoving();

    State _curState = STATE_DEFAULT;
    /// The state steps left until a judgement gives way to the tray look; 0 when none is shown.
    int _resetTimer = 0;
    bool _floating = false;
    bool _hasHome = false;
    bool _pickedUpAndMoved = false;
    bool _growing = false;
    bool _tweeningHome = false;
    Point _origPos;
    Point _origMouse;
    Point _tileClickOffset;
    double _direction = 0;
    int _distance = 0;
    /// In pixels a frame.
    Point _momentum;
    std::vector<Point> _rollingSpeedAr;
    std::shared_ptr<Explosion> _pieces;
    std::shared_ptr<Tween> _explodeTween;
};

using TilePtr = std::shared_ptr<Tile>;

} // namespace zd
