/*
 * Takes a snapshot of the stage in one walk, depth first and in the order of the children, which
 * the constructor runs to its end. What is met later replaces what was met earlier, so the last
 * view that is not cleared counts as the topmost. The queries then work on the collected pointers
 * alone, which the Scene does not own.
 */
#include "Scene.h"

#include "common/ui/buttons/ToggleButtonComponent.h"
#include "common/ui/popups/NotificationPopupView.h"
#include "platform/display/Stage.h"
#include "platform/text/InputTextField.h"
#include "zendrill/module/board/TileLayer.h"
#include "zendrill/module/screens/Zendrill.h"

namespace zd {

Scene::Scene() {
    lookInto(Stage::getInstance());
}

void Scene::lookInto(const Sprite& parent) {
    for (const auto& child : parent.children()) {
        const DisplayObject* object = child.get();
        const auto* sprite = dynamic_cast<const Sprite*>(object);
        // Tiles are tested before visibility, so that hidden ones are collected too;
        // restingTiles() sifts them out again.
        if (const auto* tile = dynamic_cast<const Tile*>(sprite)) {
            tiles.push_back(tile);
        } else if (!object->visible()) {
            continue;
        } else if (!sprite) {
            if (dynamic_cast<const InputTextField*>(object)) fields.push_back(object);
        } else if (dynamic_cast<const ButtonComponent*>(sprite) || dynamic_cast<const ToggleButtonComponent*>(sprite)) {
            controls.push_back(object);
        } else {
            if (const auto* view = dynamic_cast<const QLView*>(sprite); view && !view->isCleared()) {
                // This must be set before notification() is asked, which looks at top. With a
                // notification over a menu, screen stays the menu, while controls and fields start
                // afresh and hold only the notification's own.
                top = view;
                if (!notification()) screen = view;
                if (const auto* found = dynamic_cast<const Zendrill*>(view)) game = found;
                controls.clear();
                fields.clear();
            } else if (const auto* found = dynamic_cast<const TileLayer*>(sprite)) {
                board = found;
            }
            lookInto(*sprite);
        }
    }
}

std::string Scene::name() const {
    if (!top) return "LoadingScreen";
    return top->className() + (notification() ? " " + notification()->popupType() : "");
}

const NotificationPopupView* Scene::notification() const {
    return dynamic_cast<const NotificationPopupView*>(top);
}

const DisplayObject* Scene::control(std::string_view art) const {
    for (const DisplayObject* candidate : controls)
        if (candidate->shownArt().value_or("").starts_with(art)) return candidate;
    return nullptr;
}

bool Scene::isPlaying() const {
    // The board is needed too: before any view is met, top and game are both null and would
    // compare equal.
    return board && top == game;
}

std::vector<const Tile*> Scene::restingTiles() const {
    std::vector<const Tile*> resting;
    for (const Tile* tile : tiles)
        if (tile->visible() && tile->state() == Tile::STATE_DEFAULT && !tile->isExploding()) resting.push_back(tile);
    return resting;
}

} // namespace zd
