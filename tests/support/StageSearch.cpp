/*
 * Lists the visible objects of the stage depth first, each parent before its children, and
 * searches that list from its end, so the topmost match wins.
 */
#include "support/StageSearch.h"

#include <algorithm>
#include <functional>

namespace zd {
namespace {

void collectVisible(DisplayObject& object, std::vector<DisplayObject*>& found) {
    // A hidden object takes its whole subtree out of the list, even children whose own flag says
    // visible.
    if (!object.visible()) return;
    found.push_back(&object);
    const auto* sprite = dynamic_cast<Sprite*>(&object);
    // An object that shows text counts as a leaf: whatever it is built from inside is not listed.
    if (!sprite || object.shownText()) return;
    for (const auto& child : sprite->children()) collectVisible(*child, found);
}

std::vector<DisplayObject*> visibleObjects() {
    std::vector<DisplayObject*> found;
    collectVisible(Stage::getInstance(), found);
    return found;
}

DisplayObject* findTopmost(const std::function<bool(const DisplayObject*)>& matches) {
    const auto objects = visibleObjects();
    const auto found = std::find_if(objects.rbegin(), objects.rend(), matches);
    return found == objects.rend() ? nullptr : *found;
}

} // namespace

DisplayObject* findArt(std::string_view prefix) {
    return findTopmost(
        [&](const DisplayObject* object) { return object->shownArt().value_or("").starts_with(prefix); });
}

DisplayObject* findText(std::string_view text) {
    // An object without text has an empty optional, which equals no string, not even an empty one.
    return findTopmost([&](const DisplayObject* object) { return object->shownText() == text; });
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> found;
    for (const DisplayObject* object : visibleObjects())
        if (const auto text = object->shownText(); text && !text->empty()) found.push_back(*text);
    return found;
}

} // namespace zd
