#include "zendrill/module/hud/WordRow.h"

#include "common/ui/layout/EmptyBox.h"
#include "common/ui/text/FteTextComponent.h"

namespace zd {
namespace {

constexpr double FONT_SIZE = 20;
constexpr uint32_t CLEAR_COLOUR = 0x00FFFFFF;

} // namespace

WordRow::WordRow(std::string_view word, int width) {
    const auto text = make<FteTextComponent>();
    text->createTextFromString(word, {.fontSize = FONT_SIZE});
    // A long word gets smaller rather than running under the list's edge.
    for (double size = FONT_SIZE - 1; size > 0 && text->width() > width * scaleAmount(); --size)
        text->createTextFromString(word, {.fontSize = size});
    adopt(make<EmptyBox>(width, text->height() / scaleAmount(), CLEAR_COLOUR));
    adopt(text);
}

} // namespace zd
