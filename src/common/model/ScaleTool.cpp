/*
 * Converts design positions and sizes to screen ones in two ways. Translating multiplies both axes
 * by the one uniform scale and can add a margin that centres the design, while rescaling stretches
 * each axis by its own ratio. Centring and aligning read the object's current size, so they must
 * be repeated if that size changes.
 */
#include "common/model/ScaleTool.h"

#include "common/model/LayoutConsts.h"
#include "platform/art/MovieClip.h"
#include "platform/core/Numbers.h"
#include "platform/display/Sprite.h"

namespace zd {
namespace {

/// Where something of that length starts when it is centred on the screen.
int centred(int screenLength, double length) {
    // Negative when the length exceeds the screen: 1000 and 1200 give -100.
    return toInt((screenLength - length) / 2);
}

} // namespace

double ScaleTool::translateX(double x, bool nudgeIsRequired) const {
    const double scale = scaleAmount();
    // On a screen 1280 wide at scale 1 the margin is 128, so x = 100 lands at 228.
    return x * scale + (nudgeIsRequired ? centred(screenResX(), LayoutConsts::DEFAULT_X_RES * scale) : 0);
}

double ScaleTool::translateY(double y, bool nudgeIsRequired) const {
    const double scale = scaleAmount();
    // No vertical margin is added when `yScaleAmount()` equals the uniform scale.
    const bool nudged = nudgeIsRequired && yScaleAmount() != scale;
    return y * scale + (nudged ? centred(screenResY(), LayoutConsts::DEFAULT_Y_RES * scale) : 0);
}

Point ScaleTool::translatePoint(double x, double y, bool nudgeIsRequired) const {
    return {translateX(x, nudgeIsRequired), translateY(y, nudgeIsRequired)};
}

int ScaleTool::rescaleX(double x) const {
    return roundToInt(rescaleW(x));
}

int ScaleTool::rescaleY(double y) const {
    return roundToInt(rescaleH(y));
}

double ScaleTool::rescaleW(double width) const {
    // Without the cast, 1280 / 1024 would be an integer division and give 1 instead of 1.25.
    return static_cast<double>(screenResX()) / LayoutConsts::DEFAULT_X_RES * width;
}

double ScaleTool::rescaleH(double height) const {
    return static_cast<double>(screenResY()) / LayoutConsts::DEFAULT_Y_RES * height;
}

void ScaleTool::scaleMCChildren(const Sprite& container) const {
    // The result replaces the position it came from, so a second call would scale and shift the
    // clips again.
    for (const auto& child : container.children())
        if (dynamic_cast<MovieClip*>(child.get())) child->setXY(translatePoint(child->x(), child->y()));
}

void ScaleTool::centreMC(DisplayObject& object) const {
    centreXMC(object);
    centreYMC(object);
}

void ScaleTool::centreXMC(DisplayObject& object) const {
    object.setX(centred(screenResX(), object.width()));
}

void ScaleTool::centreYMC(DisplayObject& object) const {
    object.setY(centred(screenResY(), object.height()));
}

void ScaleTool::alignMCToLeft(DisplayObject& object, double offset) const {
    object.setX(offset * scaleAmount());
}

void ScaleTool::alignMCToRight(DisplayObject& object, double offset) const {
    object.setX(screenResX() - object.width() - offset * scaleAmount());
}

void ScaleTool::alignMCToTop(DisplayObject& object, double offset) const {
    object.setY(offset * scaleAmount());
}

void ScaleTool::alignMCToBottom(DisplayObject& object, double offset) const {
    object.setY(screenResY() - object.height() - offset * scaleAmount());
}

double ScaleTool::widthScaleAmount() const {
    return screenResX() / (LayoutConsts::DEFAULT_X_RES * scaleAmount());
}

} // namespace zd
