#pragma once

#include "platform/core/Object.h"

#include <string_view>

namespace zd {

/// A text-engine input field as views, components and the on-screen keyboard see it. Whatever has it is an Object.
class IInputTextComponent {
public:
    virtual ~IInputTextComponent() = default;

    /// Whether the field is enabled.
    virtual bool acceptsInput() const = 0;
    /// The vertical position that the view slides into sight above the keyboard.
    virtual double relativeYPos() const = 0;

    virtual void selected() = 0;
    virtual void unselected() = 0;
    /// While the focus is locked, a press elsewhere does not deselect the field.
    virtual void lockFocus() = 0;
    virtual void unlockFocus() = 0;

    virtual void addCharacter(std::string_view character, bool userInputted = false) = 0;
    /// Deletes the selection, or else the character before the cursor.
    virtual void deleteSelected() = 0;

    Weak<IInputTextComponent> weakField() { return {this, dynamic_cast<const Object&>(*this)}; }
};

} // namespace zd
