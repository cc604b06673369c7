#pragma once

#include "common/ui/sprites/SkinnedComponent.h"

namespace zd {

/// Plays ripped sequences. While it is enabled it ticks once in every frame skip + 1 frames: the state function moves
/// the index, and then the skin shows that frame. An index or a sequence without a frame keeps the present picture.
class AnimatedSpriteComponent : public SkinnedComponent {
public:
    static constexpr int FRAME_SKIP_1 = 1;
    static constexpr int FRAME_SKIP_2 = 2;
    static constexpr int FRAME_SKIP_4 = 4;
    static constexpr int FRAME_SKIP_6 = 6;
    static constexpr int FRAME_SKIP_8 = 8;

    AnimatedSpriteComponent() { isAnimated = true; }

    void setupAnimatedSpriteComponent(const SpriteRipperPtr& ripper, std::string_view sequenceName,
                                      std::optional<Point> position = std::nullopt);
    /// Shows the sequence at once and loops it, with a frame skip of 4.
    void setupDefaultLoop(std::string_view sequenceName);

    /// Shows another picture until the next redraw.
    void replaceBitmapData(const BitmapDataPtr& bitmapData);
    void setFrameSkip(int skip = 1) { _frameSkip = skip; }

    /// Indices count from 0. Only overriding redraws at once.
    void overrideCurAnimFrame(int index);
    void setCurAnimFrame(int index) { _curAnimFrame = index; }
    int getCurAnimFrame() const { return _curAnimFrame; }
    int getTotalFrames() const { return static_cast<int>(_curAnimAr.size()); }
    virtual void updateSkin(int physXOffset = 0, int physYOffset = 0);

    void freezeAnim();
    void unfreezeAnim();

    void animateMe() override;
    std::string toString() const override;

protected:
    using StateFunc = std::function<void()>;

    /// Runs on every frame while enabled, after any tick.
    virtual void moveLoop() {}
    /// Loops forward.
    virtual void defaultStateFunc() { updateCurAnimFrame(); }

    /// Nothing changes on screen before the next tick.
    void switchToNewState(const Sequence& sequence, StateFunc stateFunc, int frame = 0);
    void setCurAnimAr(const Sequence& sequence) { _curAnimAr = sequence; }
    void setStateFunc(StateFunc stateFunc) { _stateFunc = std::move(stateFunc); }
    Sequence createSequenceArray(std::string_view sequenceName) const;
    /// Asks for that frame of the default sequence to be painted ahead, for when the next frame is not simply the one
    /// that follows.
    void expectFrame(int index) const;
    /// The same for the first frame of a sequence that a state jumps into.
    void expectStart(const Sequence& sequence) const;

    /// One step of the index. Without looping it holds the frame at the end.
    void updateCurAnimFrame(bool isLooping = true, bool isPlayingInReverse = false);
    void setCurAnimFrameToFirstFrame() { _curAnimFrame = 0; }
    void setCurAnimFrameToLastFrame() { _curAnimFrame = getTotalFrames() - 1; }
    void incrementCurAnimFrame() { ++_curAnimFrame; }
    void decrementCurAnimFrame() { --_curAnimFrame; }
    bool isOnFirstFrame() const { return _curAnimFrame == 0; }
    bool isOnLastFrame() const { return _curAnimFrame == getTotalFrames() - 1; }
    /// Whether the index has gone past that end.
    bool hasReachedFirstFrame() const { return _curAnimFrame < 0; }
    bool hasReachedLastFrame() const { return _curAnimFrame >= getTotalFrames(); }

    Sequence _defaultAnimAr;

private:
    void tick();
    void expect(const FrameObject& frame) const;

    StateFunc _stateFunc;
    Sequence _curAnimAr;
    std::string _sequenceName;
    int _frameSkip = 1;
    int _framesSinceTick = 0;
    int _curAnimFrame = 0;
};

} // namespace zd
