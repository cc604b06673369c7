#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"

namespace zd {

/// The animated backing of a text-engine input field, which may have a look for the focus and one for the lock.
class InputTextBackingComponent : public AnimatedSpriteComponent {
public:
    /// What follows the base name in the name of each state's sequence.
    static constexpr std::string_view INPUT_TEXT_BACKING_DEFAULT = "_default_fra";
    static constexpr std::string_view INPUT_TEXT_BACKING_FOCUS = "_focus_fra";
    static constexpr std::string_view INPUT_TEXT_BACKING_LOCKED = "_locked_fra";

    void setupInputTextBackingComponent(const SpriteRipperPtr& ripper, std::string_view seqNameBase, Point position,
                                        bool hasFocusState = true, bool hasLockedState = false);

    void selectMe();
    void deselectMe() { loop(_defaultAnimAr); }
    /// Without a locked state it logs an error, and locks all the same.
    void lockMe() override;
    void unlockMe() override;

private:
    void loop(const Sequence& sequence);

    std::optional<Sequence> _focusAnimAr;
    std::optional<Sequence> _lockedAnimAr;
};

} // namespace zd
