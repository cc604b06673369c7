/*
 * Both setters return early on an equal value, so changed() runs only for a real difference.
 */
#include "platform/text/TextField.h"

namespace zd {

void TextField::setFormat(double size, uint32_t colour) {
    if (size == _size && colour == _colour) return;
    _size = size;
    _colour = colour;
    changed();
}

void TextField::setFieldWidth(double width) {
    if (width == _width) return;
    _width = width;
    changed();
}

} // namespace zd
