#pragma once

#include "common/keyboard/FteInputTextComponent.h"
#include "common/keyboard/KeyboardView.h"
#include "common/keyboard/ShiftKeyComponent.h"
#include "common/ui/buttons/ButtonComponent.h"
#include "support/ShellTest.h"

namespace zd {

/// A screen that holds input fields.
class FormView : public QLView {
public:
    /// Adds an enabled field on a white backing, 400 by 100 design pixels.
    FteInputTextComponent& addField(double y, int letterSpacing = 0, bool centred = false) {
        const auto art = ArtLibrary::fromBundle("form", R"({"clips": {"backing": {"frames": 2,
            "labels": {"default_fra": 1, "focus_fra": 2},
            "layers": [{"box": [0, 0, 420, 110], "fill": "#FFFFFF"}]}}})");
        _spriteRipper->ripButton(art.clip("backing"), "backing");
        const auto field = adopt(make<FteInputTextComponent>(letterSpacing, 400, 100, 32, std::nullopt, centred));
        field->createInputBackground("backing", _spriteRipper, Point{-10, -5} * scaleAmount());
        field->setPosition(translatePoint(300, y, false));
        field->setupKeyboardParameters();
        enable();
        return *field;
    }

    int returns = 0;

private:
    void defaultKeyboardReturnFunc() override { ++returns; }
};

/// A test under a launcher that has the on-screen keyboard.
class KeyboardTest : public ShellTest {
protected:
    /// Starts the launcher on a form.
    void start() {
        startOfflineLauncher();
        launcher->createCurView(form);
    }

    KeyboardView& keyboard() const { return *launcher->keyboardView(); }
    void finishSlide() { runFor(Seconds(KeyboardConsts::KEYBOARD_TWEEN_SPEED)); }
    void open(const FteInputTextComponent& field) {
        click(field);
        finishSlide();
    }

    /// The key whose id is "key_" and this name.
    ButtonComponent& key(const std::string& name) const {
        for (ButtonComponent* button : findAll<ButtonComponent>(keyboard()))
            if (button->name() == "key_" + name) return *button;
        throw std::invalid_argument("There is no key " + name);
    }

    /// Taps the keys named, by pointer. "shift" is the left shift key, and "SHIFT" the right one.
    void tap(std::string_view names) {
        const auto shiftKeys = findAll<ShiftKeyComponent>();
        for (const std::string& name : StringTool::split(names, ' ')) {
            if (name == "shift" || name == "SHIFT")
                click(*shiftKeys.at(name == "SHIFT"));
            else
                click(key(name));
        }
    }

    const std::shared_ptr<FormView> form = make<FormView>();
};

} // namespace zd
