#pragma once

#include "common/ui/base/QLComponent.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextLine.h"

namespace zd {

/// How a word looks and sounds, beyond its font and size: `{.color = 0xFFFFFF, .underLine = true}`.
struct WordOptions {
    static constexpr uint32_t NO_COLOUR = 0xFFFFFFFF;

    uint32_t color = 0;
    bool bold = false;
    bool italic = false;
    /// The name of the sound that a click asks for, if any.
    std::string sound;
    double alpha = 1;
    /// 0xAARRGGBB, behind the highlighted word.
    uint32_t highlightColor = NO_COLOUR;
    bool underLine = false;
    /// Shows one "*" for the whole word.
    bool passwordProtected = false;
};

/// One word in an embedded font, with a bitmap for each of its states. Its size includes the margins that keep words
/// apart; an accent or a tail that reaches beyond them is still drawn.
class FteWordComponent : public QLComponent {
public:
    /// A CustomEvent whose body is the sound's name.
    static constexpr std::string_view PLAY_WORD_REQUESTED = "PlayWordRequested";
    static constexpr std::string_view WORD_CLICKED = "WordClicked";
    static constexpr uint32_t NO_COLOUR = WordOptions::NO_COLOUR;

    /// The size is in design pixels. A font that was never registered shows as the house typeface.
    FteWordComponent(std::string_view text, std::string_view font, double size, const WordOptions& options = {});

    const std::string& text() const { return _text; }

    void setWordStateColours(uint32_t wrongColor = NO_COLOUR, uint32_t rightColor = NO_COLOUR);
    void createWrong(uint32_t colour) { _wrongBitmap = paint(colour); }
    void createRight(uint32_t colour) { _rightBitmap = paint(colour); }
    /// Also returns to the default state.
    void setTextColor(uint32_t colour);

    /// A state that was given no colour changes nothing.
    void defaultState() { show(_defaultBitmap); }
    void highlightState() { show(_highlightBitmap); }
    void incorrectState() { show(_wrongBitmap); }
    void correctState() { show(_rightBitmap); }

    Rect contentBounds() const override { return _box.toRect(); }
    void drawContent(Canvas& canvas, const Matrix& transform, double alpha) const override;

private:
    BitmapDataPtr paint(uint32_t colour, Pixel background = {}, bool underlined = false) const;
    void show(const BitmapDataPtr& bitmap);
    void onClick();

    std::string _text;
    WordOptions _options;
    double _size;
    TextLine _line;
    /// The left end of the baseline.
    Point _origin;
    /// The room that the word takes, and that which its bitmaps cover.
    PixelRect _box;
    PixelRect _painted;
    BitmapDataPtr _defaultBitmap;
    BitmapDataPtr _highlightBitmap;
    BitmapDataPtr _wrongBitmap;
    BitmapDataPtr _rightBitmap;
    const std::shared_ptr<Bitmap> _display = make<Bitmap>();
};

} // namespace zd
