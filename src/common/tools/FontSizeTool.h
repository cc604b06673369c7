#pragma once

#include <vector>

namespace zd {

/// The font size for texts of up to a certain length.
class FontSizeObject {
public:
    constexpr FontSizeObject(int length, int fontSize) : _length(length), _fontSize(fontSize) {}

    int length() const { return _length; }
    int fontSize() const { return _fontSize; }

private:
    int _length;
    int _fontSize;
};

/// Picks a font size by the length of a text.
struct FontSizeTool {
    /// A text beyond the last threshold gets the default size. Lengths that do not rise are logged and thrown.
    static int chooseFontSize(int textLength, const std::vector<FontSizeObject>& thresholds);
};

} // namespace zd
