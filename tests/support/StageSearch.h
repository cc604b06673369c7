#pragma once

#include "platform/display/Stage.h"

#include <string>
#include <vector>

namespace zd {

/// Every T on the stage, or inside `parent`, bottom first and whether visible or not.
template <class T>
std::vector<T*> findAll(const Sprite& parent = Stage::getInstance()) {
    std::vector<T*> found;
    for (const auto& child : parent.children()) {
        if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            for (T* inner : findAll<T>(*sprite)) found.push_back(inner);
    }
    return found;
}

/// The topmost visible object whose frame's name begins so, or null.
DisplayObject* findArt(std::string_view prefix);
/// The topmost visible object that shows just that text, or null.
DisplayObject* findText(std::string_view text);
/// Every visible text, bottom first.
std::vector<std::string> visibleTexts();

} // namespace zd
