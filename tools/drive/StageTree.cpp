/*
 * Walks the stage from the root down and lists each visible object ahead of its children, in one
 * flat vector.
 */
#include "drive/StageTree.h"

#include "platform/display/Stage.h"

namespace zd {
namespace {

void collectChildren(const Sprite& parent, std::vector<StageNode>& nodes) {
    for (const auto& child : parent.children()) {
        // Passing over an object here passes over its children too, since the descent comes after.
        if (!child->visible() || child->isMask() || child->alpha() <= 0) continue;
        nodes.push_back({child->className(), child->globalBounds(), child->shownArt(), child->shownText()});
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) collectChildren(*sprite, nodes);
    }
}

} // namespace

std::vector<StageNode> visibleNodes() {
    std::vector<StageNode> nodes;
    collectChildren(Stage::getInstance(), nodes);
    return nodes;
}

} // namespace zd
