#pragma once

#include "platform/vector/Path.h"

#include <string_view>

namespace zd {

// The values of SVG attributes. One that is malformed, or beyond all reason, throws std::invalid_argument.

/// The numbers at the front of a value, up to whatever else follows them.
std::vector<double> parseSvgNumbers(std::string_view value);
Matrix parseSvgTransform(std::string_view value);
Path parseSvgPath(std::string_view value);

} // namespace zd
