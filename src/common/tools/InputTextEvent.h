#pragma once

#include "common/tools/IInputTextComponent.h"
#include "platform/events/Event.h"

namespace zd {

/// An input field was selected or deselected. It carries what the field asks of the on-screen keyboard.
class InputTextEvent : public Event {
public:
    static constexpr std::string_view EVENT_ID = "InputTextEvent.";
    static constexpr std::string_view INPUT_TEXT_SELECTED = "InputTextEvent.InputTextSelected";
    static constexpr std::string_view INPUT_TEXT_DESELECTED = "InputTextEvent.InputTextDeselected";

    InputTextEvent(std::string_view type, IInputTextComponent& field, bool bubbles = true, bool cancelable = true)
        : Event(type, bubbles, cancelable), inputTextMC(field.weakField()) {}

    std::string toString() const override;

    Weak<IInputTextComponent> inputTextMC;
    /// The keyboard does not ask the view to slide the field into sight.
    bool dontMoveView = false;
    bool showHide = true;
    bool showDelete = true;
    bool showEnter = true;
    std::string enterText = "enter";
};

} // namespace zd
