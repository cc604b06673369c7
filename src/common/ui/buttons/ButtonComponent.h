#pragma once

#include "common/tools/SoundEffectConsts.h"
#include "common/ui/sprites/AnimatedSpriteComponent.h"
#include "common/ui/text/FteTextComponent.h"

namespace zd {

/// The app's one button. Its looks are the labelled sequences of one ripped clip, and it turns the mouse, or on a
/// tablet the finger, into plain bubbling events. A state whose sequence is missing has the default look.
class ButtonComponent : public AnimatedSpriteComponent {
public:
    static constexpr std::string_view EVENT_ID = "ButtonComponent.";
    static constexpr std::string_view CLICK = "ButtonComponent.Click";
    static constexpr std::string_view CLICK_LOCKED = "ButtonComponent.ClickLocked";
    static constexpr std::string_view ROLL_OVER = "ButtonComponent.RollOver";
    static constexpr std::string_view ROLL_OUT = "ButtonComponent.RollOut";
    static constexpr std::string_view MOUSE_DOWN = "ButtonComponent.MouseDown";
    static constexpr std::string_view MOUSE_UP = "ButtonComponent.MouseUp";
    static constexpr std::string_view LOCK = "ButtonComponent.Lock";
    static constexpr std::string_view UNLOCK_MOUSE_STILL_OVER = "ButtonComponent.UnlockMouseStillOver";
    static constexpr std::string_view UNLOCK = "ButtonComponent.Unlock";
    static constexpr std::string_view SHOW_LOCKED_TIP = "ButtonComponent.ShowLockedTip";

    /// What follows the rip title in the name of each state's sequence.
    static constexpr std::string_view BUTTON_DEFAULT = "_default_fra";
    static constexpr std::string_view BUTTON_ROLL_OVER = "_rollOver_fra";
    static constexpr std::string_view BUTTON_MOUSE_DOWN = "_mouseDown_fra";
    static constexpr std::string_view BUTTON_LOCKED = "_locked_fra";
    static constexpr std::string_view BUTTON_DEACTIVATED = "_deactive_fra";
    static constexpr std::string_view BUTTON_CORRECT = "_correct_fra";
    static constexpr std::string_view BUTTON_WRONG = "_wrong_fra";

    static constexpr int UNASSIGNED_ARRAY_INDEX = -1;

    /// The kinds of input that the button listens to.
    struct Inputs {
        bool click = true;
        bool rollOver = true;
        bool rollOut = true;
        bool mouseDown = true;
        bool mouseUp = true;
    };

    /// Keys of the sound manager; an empty one plays nothing.
    std::string clickSoundEffectName{SoundEffectConsts::DEFAULT_BUTTON_CLICK};
    std::string rollOverSoundEffectName{SoundEffectConsts::DEFAULT_BUTTON_ROLL_OVER};
    /// Whatever the owner attaches.
    Body data;

    void setupButtonComponent(const SpriteRipperPtr& ripper, std::string_view seqNameBase,
                              std::optional<Point> position = std::nullopt, std::string_view name = {});
    /// Takes effect when the button is next enabled or activated.
    void setupCustomMouseEventRequirements(const Inputs& inputs) { _inputs = inputs; }
    void setupAnswerStates();
    void setupLockedAnimAr() { _lockedState.frames = sequenceOf(BUTTON_LOCKED); }
    void setupDeactivatedAnimAr() { _deactivatedState.frames = sequenceOf(BUTTON_DEACTIVATED); }
    /// A state that does not loop holds its last frame.
    void enableStateLooping(bool rollOverLoop = false, bool mouseDownLoop = false, bool lockedLoop = false,
                            bool deactiveLoop = false);

    /// Shows a label at a point, in design pixels from the skin's corner, or else centred on the present picture.
    void setText(std::string_view text, const TextOptions& options = {},
                 std::optional<Point> labelPoint = std::nullopt);
    /// None without a label.
    std::optional<std::string> bitmapTextStr() const;

    int arrayIndex() const { return _arrayIndex; }
    /// Only the first index given stays.
    void setArrayIndex(int index);

    void enableMe() override;
    void disableMe() override;
    void lockMe() override;
    void unlockMe() override;
    /// A deactivated button takes no input, even while enabled.
    void deactivateMe();
    void activateMe();
    bool deactivated() const { return _deactivated; }
    /// These mark the button as an answer, which locks it for good.
    void correct();
    void wrong();

    void gotoDefaultFrame();

protected:
    void gotoRollOverFrame() { enter(_rollOverState); }
    void gotoMouseDownFrame() { enter(_mouseDownState); }
    void gotoLockedFrame() { enter(_lockedState); }
    void gotoDeactivatedFrame() { enter(_deactivatedState); }
    void gotoCorrectFrame() { enter(_correctState); }
    void gotoWrongFrame() { enter(_wrongState); }

    void positionText(std::optional<Point> labelPoint = std::nullopt);
    /// Null without a label.
    FteTextComponent* bitmapText() const { return isCleared() ? nullptr : _bitmapText.get(); }

private:
    struct State {
        Sequence frames;
        bool loops = false;
    };

    Sequence sequenceOf(std::string_view suffix) const {
        return createSequenceArray(_seqNameBase + std::string(suffix));
    }
    void enter(const State& state);
    void markAnswered();
    /// Enters the roll-over or the default state, and says whether the pointer is over the button.
    bool followPointer();

    void listenToInput();
    void ignoreInput();
    void onBtnClick(Event& event);
    void onBtnRollOver();
    void onBtnRollOut();
    void onBtnMouseDown();
    void onBtnMouseUp();

    std::string _seqNameBase;
    std::shared_ptr<FteTextComponent> _bitmapText;
    Inputs _inputs;
    State _rollOverState;
    State _mouseDownState;
    State _lockedState;
    State _deactivatedState;
    State _correctState;
    State _wrongState;
    bool _deactivated = false;
    bool _answered = false;
    int _arrayIndex = UNASSIGNED_ARRAY_INDEX;
};

} // namespace zd
