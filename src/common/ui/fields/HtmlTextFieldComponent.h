#pragma once

#include "common/ui/base/QLComponent.h"

namespace zd {

/// Wrapped HTML text in the device font, as high as its lines.
class HtmlTextFieldComponent : public QLComponent {
public:
    /// Each call adds another field. Width and size are in screen pixels; size and colour override the HTML's own.
    void createHtmlText(std::string_view html, double width, double fontSize, uint32_t colour = 0);
};

} // namespace zd
