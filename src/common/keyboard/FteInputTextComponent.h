#pragma once

#include "common/tools/IInputTextComponent.h"
#include "common/ui/layout/HBox.h"
#include "common/ui/layout/VBox.h"
#include "platform/display/InputEvents.h"

namespace zd {

class InputTextBackingComponent;

/// A text entry that draws its own text: a column of lines, with one component for each character. A press places its
/// cursor and asks its view for the on-screen keyboard, and a drag selects characters. It filters nothing that is
/// typed.
class FteInputTextComponent : public VBox, public IInputTextComponent {
public:
    static constexpr std::string_view JUST_EMPTIED = "FteInputTextComponentjustEmptied";
    static constexpr std::string_view JUST_POPULATED = "FteInputTextComponentjustPopulated";
    /// A CustomEvent whose body is the length of the text.
    static constexpr std::string_view EVENT_INPUT_TEXT_LENGTH = "EVENT_INPUT_TEXT_LENGTH";
    /// A CustomEvent whose body is the character, even one that was refused.
    static constexpr std::string_view EVENT_CHARACTER_ENTERED = "EVENT_CHARACTER_ENTERED";
    /// The frames between two flips of the cursor.
    static constexpr int BLINK_SPEED = 20;
    /// The name of the child that is the cursor.
    static constexpr std::string_view CURSOR_NAME = "cursor";

    /// Sizes are in design pixels. Unless told otherwise, the text is in the house typeface, size 20, in black.
    FteInputTextComponent(int unscaledLetterSpacing, int unscaledMaxWidth, int unscaledMaxHeight,
                          std::optional<double> fontSize = std::nullopt,
                          std::optional<uint32_t> fontColour = std::nullopt, bool enableCentreAlign = false,
                          std::optional<std::string_view> fontNameStr = std::nullopt);

    bool multiLine() const { return _multiLine; }
    void setMultiLine(bool multiLine) { _multiLine = multiLine; }
    /// The most characters of a single line, spaces included.
    void setCharLimit(int limit) { _charLimit = limit; }
    /// These two hold for the characters typed from now on.
    void setPasswordMode(bool passwordMode) { _passwordMode = passwordMode; }
    void setColour(uint32_t colour) { _fontColour = colour; }
    /// Unless it is 0, this stands in for the field's own y when the view slides.
    void setSlidingRelativeYPosOverride(double y) { _slidingRelativeYPosOverride = y; }

    /// Until this is called the field asks for no enter, delete or hide key. The label is one of KeyboardConsts.
    void setupKeyboardParameters(std::string_view enterText = {}, bool enterKeyVisible = true,
                                 bool deleteKeyVisible = true, bool hideKeyVisible = true, bool dontMoveView = false);
    /// The backing's art must be ripped already. The offset is in pixels.
    void createInputBackground(std::string_view backgroundName, const SpriteRipperPtr& spriteRipper, Point offset = {},
                               bool scrolling = true);
    /// Clips the field to its backing. Nothing scrolls.
    void enableScrolling();

    /// Inserts at the cursor. A character that is over the limit, finds no room, or is a second space is dropped.
    void addCharacter(std::string_view character, bool userInputted = false) override;
    /// Only the last character reports the length and itself.
    void addWord(std::string_view word);
    void deleteSelected() override;
    /// These two neither wrap the text again nor report its length.
    void deleteLastCharacter();
    void deleteText();

    /// The cursor is not drawn again.
    void setToLastIndex() { _curIndex = numCharacters(); }
    void setToRandomIndex();

    /// Announces that the field is selected, on which its view asks for the keyboard.
    void selectMe();
    void selected() override;
    void unselected() override;
    void tabbedTo();
    void lockFocus() override { _focusLocked = true; }
    void unlockFocus() override { _focusLocked = false; }
    /// Deselects the field on a press that is neither on it nor on the keyboard.
    void focusOutTest(PointerEvent& press);

    /// In lock-down there is no cursor, and characters go to the end of the first line.
    void enableLockDown();
    void disableLockDown();

    /// A look lasts until the next press, or the next character outside lock-down.
    void defaultState();
    void wrongState();
    void rightState();

    /// Without the spaces at either end. A password field gives its real characters.
    std::string text() const { return getTextFromAr(); }
    std::string getTextFromAr() const;
    int getFirstLineContentWidth() const;
    int fontSize() const { return _fontSize; }
    bool isSelected() const { return _isSelected; }
    /// Whether the last character came from the user.
    bool userInputted() const { return _userInputted; }
    bool acceptsInput() const override { return enabled; }
    double relativeYPos() const override;

    void animateMe() override;
    void enableMe() override;
    void disableMe() override;
    void clearComponentData() override;

protected:
    void addStageFocusListener();
    void onMouseOver();
    void onMouseOut();

private:
    using Characters = std::vector<ComponentPtr>;

    /// A press on a character that is still held.
    struct Drag {
        int index;
        Point stagePoint;
    };

    /// Those of all the lines, from the top.
    Characters characters() const;
    int numCharacters() const { return static_cast<int>(characters().size()); }
    std::optional<int> indexOf(const EventDispatcher* character) const;
    bool isOneEmptyLine() const { return _lineAr.size() == 1 && _lineAr.front()->components().empty(); }
    HBox& addLine();

    void insert(std::string_view character);
    bool isWithinLimit() const { return _charLimit == NO_LIMIT || _lineAr.front()->numComponentsInBox() < _charLimit; }
    ComponentPtr makeCharacter(std::string_view character) const;
    void place(HBox& line, int position, std::string_view character);
    /// From `first` up to, but not including, `end`. The cursor goes to where they were.
    void removeCharacters(int first, int end);
    void rewrap();
    double widthOf(const Characters& run) const;
    void sendLength();

    void drawCursor();
    Point cursorPoint() const;

    void sendInputTextEvent(std::string_view type);
    void listenToStage();
    void onPress(PointerEvent& press);
    void onPressEnd();
    void stopWaitingForPressEnd();
    void onPointerMove(PointerEvent& move);
    void selectCharacters(int anchor, int end);
    /// Ends a selection, and takes its highlight away. An anchor without an end is none, and stays.
    void dropSelection();

    std::vector<std::shared_ptr<HBox>> _lineAr;
    const std::shared_ptr<Sprite> _cursor = make<Sprite>();
    std::shared_ptr<InputTextBackingComponent> _backingComponent;
    std::shared_ptr<DisplayObject> _mask;
    Weak<QLComponent> _lastAddedCharacter;
    Weak<Stage> _stage;

    int _fontSize;
    uint32_t _fontColour;
    std::string _fontNameStr;
    int _unscaledLetterSpacing;
    bool _centreAligned;
    bool _multiLine = false;
    bool _passwordMode = false;
    bool _lockDownMode = false;
    int _charLimit = NO_LIMIT;
    double _slidingRelativeYPosOverride = 0;

    std::string _enterText;
    bool _enterKeyVisible = false;
    bool _deleteKeyVisible = false;
    bool _hideKeyVisible = false;
    bool _dontMoveView = false;

    /// How many characters stand before the cursor.
    int _curIndex = 0;
    /// The character on which a press began, and the one to which it was dragged. Both belong to the selection.
    std::optional<int> _startIndex;
    std::optional<int> _endIndex;
    std::optional<Drag> _drag;
    int _blinkCount = 0;
    bool _addingWord = false;
    bool _focusLocked = false;
    bool _isSelected = false;
    bool _userInputted = false;
    bool _showsTextBeam = false;
};

} // namespace zd
