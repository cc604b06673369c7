/*
 * Adds a new field on each call, setting width and text before the format, and does nothing once
 * the component is cleared.
 */
#include "common/ui/fields/HtmlTextFieldComponent.h"

#include "platform/text/HtmlTextField.h"

namespace zd {

void HtmlTextFieldComponent::createHtmlText(std::string_view html, double width, double fontSize, uint32_t colour) {
    if (isCleared()) return;
    const auto field = addChild(make<HtmlTextField>());
    field->setFieldWidth(width);
    field->setHtmlText(html);
    field->setFormat(fontSize, colour);
}

} // namespace zd
