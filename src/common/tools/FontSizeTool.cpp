/*
 * Picks the size of the first threshold that is long enough for the text, once the whole list has
 * passed an order check.
 */
#include "common/tools/FontSizeTool.h"

#include "common/tools/QLLogger.h"
#include "common/tools/TextConst.h"

namespace zd {

int FontSizeTool::chooseFontSize(int textLength, const std::vector<FontSizeObject>& thresholds) {
    // Starting at 0 means that the first length must be at least 1.
    int bound = 0;
    for (const FontSizeObject& threshold : thresholds) {
        if (threshold.length() <= bound) {
            const QLError error("Font sizes are not in order or a duplicate has occurred.");
            QLLogger::error(error);
            throw error;
        }
        bound = threshold.length();
    }
    // With lengths 10 and 20, a text of 10 takes the first size, 11 the second and 21 the default.
    for (const FontSizeObject& threshold : thresholds)
        if (threshold.length() >= textLength) return threshold.fontSize();
    return TextConst::FONT_SIZE_DEFAULT;
}

} // namespace zd
