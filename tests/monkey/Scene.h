#pragma once

#include "common/ui/base/QLView.h"
#include "zendrill/module/board/Tile.h"

namespace zd {

class NotificationPopupView;
class TileLayer;
class Zendrill;

/// What is on the stage at one moment. It is out of date after any input or frame.
struct Scene {
    Scene();

    /// The class of the topmost view, with its type if it is a notification.
    std::string name() const;
    /// Null unless the topmost view is one.
    const NotificationPopupView* notification() const;
    /// The control whose art's name starts so, or null.
    const DisplayObject* control(std::string_view art) const;
    /// Whether nothing lies over the game.
    bool isPlaying() const;
    /// The tiles that are shown on the board, in no one's hand.
    std::vector<const Tile*> restingTiles() const;

    /// The topmost view, and the topmost that is no notification.
    const QLView* top = nullptr;
    const QLView* screen = nullptr;
    /// Those of the topmost view.
    std::vector<const DisplayObject*> controls;
    std::vector<const DisplayObject*> fields;

    const Zendrill* game = nullptr;
    const TileLayer* board = nullptr;
    /// Hidden ones too.
    std::vector<const Tile*> tiles;

private:
    void lookInto(const Sprite& parent);
};

} // namespace zd
