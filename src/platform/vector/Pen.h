#pragma once

#include "platform/vector/Path.h"

namespace zd {

/// How a line is stroked.
struct Pen {
    enum class Cap { Butt, Round, Square };
    enum class Join { Miter, Round, Bevel };

    double width = 1;
    Cap cap = Cap::Butt;
    Join join = Join::Miter;
    /// The lengths of dashes and gaps in turn; none for an unbroken line.
    std::vector<double> dashes;

    /// The area that the pen covers along the lines, which are in pixels, as an outline that may overlap itself. The
    /// pen grows with `toPixels`, but keeps an even width however that squashes.
    Polylines stroke(const Polylines& lines, const Matrix& toPixels) const;
};

} // namespace zd
