#pragma once

#include "platform/display/BitmapData.h"
#include "platform/text/TextLine.h"

namespace zd {

/// Pictures with their titles, laid out in rows on a ground against which both light and dark art shows.
class ContactSheet {
public:
    struct Cell {
        BitmapDataPtr picture;
        std::string title;
        std::string subtitle;
    };

    /// Adds the frames of one clip. They start a row unless they all fit in the present one.
    void add(const std::vector<Cell>& cells);
    bool empty() const { return _placed.empty(); }

    /// A lone picture is given as it is, with no title or margin.
    Image draw() const;

private:
    struct Placed {
        Cell cell;
        Point position;
    };

    void startRow();

    std::vector<Placed> _placed;
    Point _next;
    Rect _extent;
};

} // namespace zd
