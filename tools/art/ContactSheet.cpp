/*
 * Places pictures in rows and paints them on one sheet, each under two lines of title. Adding only
 * measures and records: a cell gets its position, and a running rectangle grows to cover it.
 * Drawing then takes the size of the sheet from that rectangle.
 */
#include "ContactSheet.h"

#include "platform/core/Numbers.h"
#include "platform/display/ImageCanvas.h"

#include <algorithm>

namespace zd {
namespace {

constexpr double ROW_WIDTH = 1960;
constexpr double GAP = 12;
constexpr double TITLE_HEIGHT = 15;
constexpr double HEADING_HEIGHT = 2 * TITLE_HEIGHT + 5;
constexpr TextStyle TITLE_STYLE{.size = 13, .kerning = true};

constexpr Pixel SHEET_COLOUR{0x5E, 0x68, 0x76, 0xFF};
constexpr Pixel GROUND_COLOUR{0x7C, 0x88, 0x98, 0xFF};
constexpr Pixel TITLE_COLOUR{0xFF, 0xFF, 0xFF, 0xFF};

double widthOf(const ContactSheet::Cell& cell) {
    return std::ceil(std::max({static_cast<double>(cell.picture->width()), TextLine(cell.title, TITLE_STYLE).width(),
                               TextLine(cell.subtitle, TITLE_STYLE).width()}));
}

void drawPicture(Image& sheet, const BitmapData& picture, Point position) {
    ImageCanvas canvas(sheet);
    const Matrix place = Matrix::translation(position.x, position.y);
    canvas.fillRect(picture.rect().toRect(), GROUND_COLOUR, place);
    canvas.drawBitmap(picture, picture.rect(), place, 1);
}

} // namespace

void ContactSheet::add(const std::vector<Cell>& cells) {
    double total = 0;
    for (const Cell& cell : cells) total += widthOf(cell) + GAP;
    // The whole clip is measured first, with a gap after each cell: three cells 600 wide need
    // 1836, which fits in an empty row but not from x = 200.
    if (_next.x + total > ROW_WIDTH) startRow();

    for (const Cell& cell : cells) {
        const double width = widthOf(cell);
        // A clip too wide for one row is broken here. A cell that is itself wider than a row is
        // still placed, at the left edge.
        if (_next.x + width > ROW_WIDTH) startRow();
        _placed.push_back({cell, _next + Point{GAP, GAP}});
        _extent = _extent.united({_next.x, _next.y, width + GAP, HEADING_HEIGHT + cell.picture->height() + GAP});
        _next.x += width + GAP;
    }
}

void ContactSheet::startRow() {
    // The extent reaches below the tallest cell so far, so a new row cannot overlap the one
    // before.
    _next = {0, _extent.bottom()};
}

Image ContactSheet::draw() const {
    if (_placed.size() == 1) {
        const BitmapData& picture = *_placed.front().cell.picture;
        Image plain(picture.width(), picture.height());
        drawPicture(plain, picture, {});
        return plain;
    }

    // Cells stand one gap right of and below the place counted for them, so the extent ends at
    // their far edges and one more gap makes the margin.
    Image sheet(toInt(_extent.right() + GAP), toInt(_extent.bottom() + GAP), SHEET_COLOUR);
    for (const auto& [cell, position] : _placed) {
        TextLine(cell.title, TITLE_STYLE).draw(sheet, position + Point{0, TITLE_HEIGHT}, TITLE_COLOUR);
        TextLine(cell.subtitle, TITLE_STYLE).draw(sheet, position + Point{0, 2 * TITLE_HEIGHT}, TITLE_COLOUR);
        drawPicture(sheet, *cell.picture, position + Point{0, HEADING_HEIGHT});
    }
    return sheet;
}

} // namespace zd
