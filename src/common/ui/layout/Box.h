#pragma once

#include "common/ui/base/QLComponent.h"
#include "common/ui/layout/QLAlignment.h"

namespace zd {

/// Places its components one after another, as a row and as a column at once, by styles that it remembers and applies
/// again after every change. What is "unscaled" is in design units, and everything else in pixels. A maximum of 0 is
/// none. Children that are added to the display directly are left alone.
class Box : public QLComponent {
public:
    explicit Box(double unscaledSpacing = 0, double unscaledMaxWidth = 0, double unscaledMaxHeight = 0);

    void addComponent(const ComponentPtr& component, std::string_view name = {}, std::string_view group = {}) {
        addComponentAt(component, numComponentsInBox(), name, group);
    }
    /// The index may be one past the last; any other outside the list adds nothing.
    virtual void addComponentAt(const ComponentPtr& component, int index, std::string_view name = {},
                                std::string_view group = {});

    /// None of these clears what it removes.
    void removeComponentAt(int index = -1) { splice(index); }
    void removeComponent(const ComponentPtr& component) { removeComponentAt(getComponentIndex(component)); }
    void removeLastComponent() { removeComponentAt(numComponentsInBox() - 1); }
    std::vector<ComponentPtr> splice(int start, int count = 1);
    /// Unless there are no components, this removes every other child as well.
    void removeAllComponents();

    const std::vector<ComponentPtr>& components() const { return componentsAr; }
    int numComponentsInBox() const { return static_cast<int>(componentsAr.size()); }
    /// -1 when the component is not in the box.
    int getComponentIndex(const ComponentPtr& component) const;
    /// Null when there is none.
    ComponentPtr getCompAtIndex(int index) const;
    ComponentPtr getComponentByName(std::string_view name) const;
    std::vector<ComponentPtr> getComponentsByGroup(std::string_view group) const;

    /// Puts a ripped frame on top of the children.
    void createBackground(std::string_view frameName, const SpriteRipperPtr& ripper);
    void setBackground(const ComponentPtr& component, int offsetX = 0, int offsetY = 0);
    /// Fills the box's present size with 0xAARRGGBB.
    void setBackgroundColor(uint32_t colour);

    double unscaledSpacing() const { return _unscaledSpacing; }
    /// Without a maximum, these give the size of the content.
    double unscaledMaxWidth() const { return _unscaledMaxWidth != 0 ? _unscaledMaxWidth : width() / scaleAmount(); }
    double unscaledMaxHeight() const { return _unscaledMaxHeight != 0 ? _unscaledMaxHeight : height() / scaleAmount(); }
    void setUnscaledMaxWidth(double width);
    void setUnscaledMaxHeight(double height);
    /// These three take effect at the next layout.
    void setUnscaledSpacing(double spacing);
    void overrideWidth(double unscaledMaxWidth);
    void overrideHeight(double unscaledMaxHeight);

    double scaledSpacing() const { return _scaledSpacing; }
    double scaledMaxWidth() const { return _scaledMaxWidth; }
    double scaledMaxHeight() const { return _scaledMaxHeight; }
    double width() const override { return _scaledMaxWidth != 0 ? _scaledMaxWidth : contentWidth(); }
    double height() const override { return _scaledMaxHeight != 0 ? _scaledMaxHeight : contentHeight(); }
    virtual double contentWidth() const { return lengthOfRun(Axis::X, _scaledSpacing); }
    virtual double contentHeight() const { return lengthOfRun(Axis::Y, _scaledSpacing); }

    /// Takes a name of QLAlignment, and ignores any other. The last line of a text is not justified.
    virtual void applyStyle(std::string_view style, bool lastLine = false);
    std::optional<std::string_view> horizontalAlignment() const { return _horizontalAlignment; }
    std::optional<std::string_view> verticalAlignment() const { return _verticalAlignment; }

    /// Appends the background sprite and the components, nested boxes opened up, each moved to its stage coordinates.
    std::vector<ComponentPtr> flatten(std::vector<ComponentPtr> list = {});

    void lockMe() override;
    void unlockMe() override;

protected:
    enum class Axis { X, Y };

    /// How much of the free room comes before what is placed.
    static constexpr double START = 0, CENTRE = 0.5, END = 1;

    void redraw();
    void shiftX(int amount);

    virtual void resetHorizontalAlign() { alignRun(Axis::X, START); }
    virtual void alignCentreHorizontal() { alignRun(Axis::X, CENTRE); }
    virtual void alignRight() { alignRun(Axis::X, END); }
    virtual void resetVerticalAlign() { alignRun(Axis::Y, START); }
    virtual void alignCentreVertical() { alignRun(Axis::Y, CENTRE); }
    virtual void alignBottom() { alignEach(Axis::Y, END); }

    /// Aligns the components as one spaced run, or each on its own.
    void alignRun(Axis axis, double share);
    void alignEach(Axis axis, double share);
    double largestSize(Axis axis) const;

private:
    static double sizeOf(const DisplayObject& object, Axis axis);
    static void place(QLComponent& component, Axis axis, double position);

    void justifyLeft() { justify(Axis::X); }
    void justifyTop() { justify(Axis::Y); }
    void justify(Axis axis);
    void placeRun(Axis axis, double start, double gap);
    double lengthOfRun(Axis axis, double gap) const;

    double _unscaledSpacing = 0;
    double _unscaledMaxWidth = 0;
    double _unscaledMaxHeight = 0;
    double _scaledSpacing = 0;
    double _scaledMaxWidth = 0;
    double _scaledMaxHeight = 0;
    ComponentPtr _backgroundSprite;
    std::optional<std::string_view> _horizontalAlignment;
    std::optional<std::string_view> _verticalAlignment;
};

} // namespace zd
