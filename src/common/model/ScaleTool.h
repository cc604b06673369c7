#pragma once

#include "common/model/FlashVarsVO.h"
#include "common/model/QLStaticVars.h"
#include "platform/display/Geometry.h"

namespace zd {

class DisplayObject;
class Sprite;

/// Takes positions and sizes from the 1024 x 768 design screen to the real one.
class ScaleTool {
public:
    explicit ScaleTool(const FlashVarsVO& flashVarsVO = FlashVarsVO::getInstance()) : _flashVarsVO(&flashVarsVO) {}

    /// Scales uniformly. The nudge centres the design screen: leave it out inside a container that is already placed.
    double translateX(double x, bool nudgeIsRequired = true) const;
    double translateY(double y, bool nudgeIsRequired = true) const;
    Point translatePoint(double x, double y, bool nudgeIsRequired = true) const;

    /// Stretches each axis by itself to fill the screen.
    int rescaleX(double x) const;
    int rescaleY(double y) const;
    double rescaleW(double width) const;
    double rescaleH(double height) const;

    /// Translates the position of each child that is a clip.
    void scaleMCChildren(const Sprite& container) const;

    /// These go by the object's size as it is shown. Offsets are in design pixels.
    void centreMC(DisplayObject& object) const;
    void centreXMC(DisplayObject& object) const;
    void centreYMC(DisplayObject& object) const;
    void alignMCToLeft(DisplayObject& object, double offset = 0) const;
    void alignMCToRight(DisplayObject& object, double offset = 0) const;
    void alignMCToTop(DisplayObject& object, double offset = 0) const;
    void alignMCToBottom(DisplayObject& object, double offset = 0) const;

    double scaleAmount() const { return QLStaticVars::scaleAmount(); }
    double yScaleAmount() const { return _flashVarsVO->yScaleAmount(); }
    /// The screen's width over that of the scaled design screen.
    double widthScaleAmount() const;
    int screenResX() const { return _flashVarsVO->screenResolutionX(); }
    int screenResY() const { return _flashVarsVO->screenResolutionY(); }

private:
    const FlashVarsVO* _flashVarsVO;
};

} // namespace zd
