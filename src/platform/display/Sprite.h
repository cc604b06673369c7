#pragma once

#include "platform/display/DisplayObject.h"

namespace zd {

/// A display object that owns others and shows them, the first at the bottom.
class Sprite : public InteractiveObject {
public:
    ~Sprite() override;

    /// Puts a child on top, taking it from any parent that it had, and hands it back.
    template <class Child>
    std::shared_ptr<Child> addChild(std::shared_ptr<Child> child) {
        addChildAt(child, _children.size());
        return child;
    }
    /// An index beyond the end means the top.
    void addChildAt(std::shared_ptr<DisplayObject> child, size_t index);

    /// An object that is not a child is ignored by all of these.
    void removeChild(const DisplayObject& child);
    void setChildIndex(const DisplayObject& child, size_t index);
    void swapChildren(const DisplayObject& first, const DisplayObject& second);
    void removeChildren();

    /// Walk a copy if the walk may add or remove children.
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    size_t numChildren() const { return _children.size(); }
    std::optional<size_t> getChildIndex(const DisplayObject& child) const;
    /// Whether the object is this one or lies anywhere inside it.
    bool contains(const DisplayObject* object) const;

    /// When false, the sprite itself is the target of the pointer wherever its children are hit.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }

    /// Tab and Shift+Tab move the focus only among the fields inside a tab group, such as a popup.
    bool isTabGroup() const { return _tabGroup; }
    void setTabGroup(bool group) { _tabGroup = group; }

    Rect contentBounds() const override;
    void drawContent(Canvas& canvas, const Matrix& transform, double alpha) const override;

protected:
    Hit hitContent(Point point) const override;

private:
    void announceAddedToStage() override;

    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
    bool _tabGroup = false;
};

} // namespace zd
