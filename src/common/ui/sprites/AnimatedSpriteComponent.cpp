/*
 * Steps an index through a sequence of ripped frames and shows the frame it lands on. animateMe()
 * counts frames and calls tick(), which runs the stored state function and then updateSkin();
 * looping, freezing and custom states differ in the function that is stored. The ripper has to be
 * set before a loop is set up, since sequences are looked up in it. The frame after the shown one
 * is announced to UpcomingPictures ahead of its turn.
 */
#include "common/ui/sprites/AnimatedSpriteComponent.h"

#include "common/tools/QLLogger.h"
#include "platform/display/UpcomingPictures.h"

#include <fmt/core.h>

namespace zd {

void AnimatedSpriteComponent::setupAnimatedSpriteComponent(const SpriteRipperPtr& ripper, std::string_view sequenceName,
                                                           std::optional<Point> position) {
    _sequenceName = sequenceName;
    setupMe(ripper);
    setupDefaultLoop(sequenceName);
    if (position) setPosition(*position);
}

void AnimatedSpriteComponent::setupDefaultLoop(std::string_view sequenceName) {
    // States swap only _curAnimAr, so expectFrame() goes on indexing the default sequence whatever
    // is playing.
    _curAnimAr = _defaultAnimAr = createSequenceArray(sequenceName);
    updateSkin();
    setFrameSkip(FRAME_SKIP_4);
    unfreezeAnim();
}

Sequence AnimatedSpriteComponent::createSequenceArray(std::string_view sequenceName) const {
    return isCleared() ? Sequence() : _spriteRipper->getAnimArBySequenceName(std::string(sequenceName));
}

void AnimatedSpriteComponent::expectFrame(int index) const {
    if (index >= 0 && index < static_cast<int>(_defaultAnimAr.size())) expect(_defaultAnimAr[index]);
}

void AnimatedSpriteComponent::expectStart(const Sequence& sequence) const {
    if (!sequence.empty()) expect(sequence.front());
}

void AnimatedSpriteComponent::expect(const FrameObject& frame) const {
    if (!isCleared()) UpcomingPictures::getInstance().add(_spriteRipper->getFrameBitmapDataByIndex(frame.frameIndex()));
}

void AnimatedSpriteComponent::replaceBitmapData(const BitmapDataPtr& bitmapData) {
    if (!isCleared()) _bitmapSkin->setBitmapData(bitmapData);
}

void AnimatedSpriteComponent::overrideCurAnimFrame(int index) {
    setCurAnimFrame(index);
    updateSkin();
}

void AnimatedSpriteComponent::updateSkin(int physXOffset, int physYOffset) {
    // An empty sequence has 0 frames, so index 0 already counts as past the end. That also keeps
    // the modulo below from dividing by zero.
    if (isCleared() || hasReachedFirstFrame() || hasReachedLastFrame()) return;
    showFrame(_curAnimAr[_curAnimFrame], {double(physXOffset), double(physYOffset)});
    // The skin announces the present frame itself.
    expect(_curAnimAr[(_curAnimFrame + 1) % _curAnimAr.size()]);
}

void AnimatedSpriteComponent::freezeAnim() {
    // Ticks go on with an empty function and still redraw the frame, so a picture from
    // replaceBitmapData() does not outlast the next one.
    setStateFunc([] {});
}

void AnimatedSpriteComponent::unfreezeAnim() {
    setStateFunc([this] { defaultStateFunc(); });
}

void AnimatedSpriteComponent::switchToNewState(const Sequence& sequence, StateFunc stateFunc, int frame) {
    setCurAnimAr(sequence);
    setStateFunc(std::move(stateFunc));
    setCurAnimFrame(frame);
}

void AnimatedSpriteComponent::animateMe() {
    if (!enabled) return;
    if (_framesSinceTick == 0) tick();
    // With a skip of 4 the counter runs 0, 1, 2, 3, 4 and back to 0, so one call in five ticks.
    _framesSinceTick = _framesSinceTick < _frameSkip ? _framesSinceTick + 1 : 0;
    if (!isCleared()) moveLoop();
    QLComponent::animateMe();
}

void AnimatedSpriteComponent::tick() {
    try {
        // A copy runs, because a state function may replace itself.
        StateFunc{_stateFunc}();
    } catch (const std::exception& error) {
        // An empty std::function throws std::bad_function_call, so a tick before a state is set
        // ends here too.
        QLLogger::error(QLError(error.what()),
                        {{"sequenceName", _sequenceName}, {"extraInfo", "_stateFunc is null or errored out."}});
    }
    // Also reached after a caught exception, so the skin follows the index wherever the state
    // function left it.
    updateSkin();
}

void AnimatedSpriteComponent::updateCurAnimFrame(bool isLooping, bool isPlayingInReverse) {
    isPlayingInReverse ? decrementCurAnimFrame() : incrementCurAnimFrame();
    // The step comes first and is then corrected. With 3 frames, 2 becomes 3 and then 0 when
    // looping, or 2 when not; in reverse, 0 becomes -1 and then 2, or 0.
    if (hasReachedLastFrame())
        isLooping ? setCurAnimFrameToFirstFrame() : setCurAnimFrameToLastFrame();
    else if (hasReachedFirstFrame())
        isLooping ? setCurAnimFrameToLastFrame() : setCurAnimFrameToFirstFrame();
}

std::string AnimatedSpriteComponent::toString() const {
    return fmt::format("{} [name: {}, parent: {}, _sequenceName: {}, x: {}, y: {}]", QLComponent::toString(), name(),
                       parent() ? "[object " + parent()->className() + "]" : "null", _sequenceName, x(), y());
}

} // namespace zd
