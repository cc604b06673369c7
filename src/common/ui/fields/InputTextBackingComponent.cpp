/*
 * Swaps the backing's animation as its input field is selected, locked or released. Setup must run
 * first, since it builds the sequences that the state methods switch to through one shared helper.
 * The focus and lock sequences are optional, and the methods that use them check for them.
 */
#include "common/ui/fields/InputTextBackingComponent.h"

#include "common/tools/QLLogger.h"

namespace zd {

void InputTextBackingComponent::setupInputTextBackingComponent(const SpriteRipperPtr& ripper,
                                                               std::string_view seqNameBase, Point position,
                                                               bool hasFocusState, bool hasLockedState) {
    // A base name of "box" gives "box_default_fra", "box_focus_fra" and "box_locked_fra".
    const auto nameOf = [seqNameBase](std::string_view suffix) { return std::string(seqNameBase).append(suffix); };
    setupAnimatedSpriteComponent(ripper, nameOf(INPUT_TEXT_BACKING_DEFAULT), position);
    if (hasFocusState) _focusAnimAr = createSequenceArray(nameOf(INPUT_TEXT_BACKING_FOCUS));
    if (hasLockedState) _lockedAnimAr = createSequenceArray(nameOf(INPUT_TEXT_BACKING_LOCKED));
    setFrameSkip(FRAME_SKIP_2);
}

void InputTextBackingComponent::selectMe() {
    if (_focusAnimAr) loop(*_focusAnimAr);
}

void InputTextBackingComponent::lockMe() {
    // Once cleared, the component neither switches animation nor reaches the base class's lock.
    if (isCleared()) return;
    if (_lockedAnimAr)
        loop(*_lockedAnimAr);
    else
        QLLogger::error(QLError("The input text backing has no locked state"));
    AnimatedSpriteComponent::lockMe();
}

void InputTextBackingComponent::unlockMe() {
    loop(_defaultAnimAr);
    AnimatedSpriteComponent::unlockMe();
}

void InputTextBackingComponent::loop(const Sequence& sequence) {
    switchToNewState(sequence, [this] { defaultStateFunc(); });
}

} // namespace zd
