#pragma once

#include <string>
#include <utility>

namespace zd {

/// One ripped frame: which of its ripper's bitmaps it is, and where that lies from the art's registration point.
class FrameObject {
public:
    FrameObject(std::string frameName, int frameIndex, double xOffset, double yOffset)
        : _frameName(std::move(frameName)), _frameIndex(frameIndex), _xOffset(xOffset), _yOffset(yOffset) {}

    const std::string& frameName() const { return _frameName; }
    int frameIndex() const { return _frameIndex; }
    /// In screen pixels.
    double xOffset() const { return _xOffset; }
    double yOffset() const { return _yOffset; }

    FrameObject clone(double scale = 1) const { return {_frameName, _frameIndex, _xOffset * scale, _yOffset * scale}; }

private:
    std::string _frameName;
    int _frameIndex;
    double _xOffset;
    double _yOffset;
};

} // namespace zd
