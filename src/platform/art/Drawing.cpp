#include "platform/art/Drawing.h"

#include "platform/art/SvgShape.h"
#include "platform/core/Numbers.h"
#include "platform/display/ImageCanvas.h"
#include "platform/text/Font.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace zd {
namespace {

/// Gathers marks in one SVG document, so that they are rasterised in one go.
class SvgWriter {
public:
    SvgWriter(const Matrix& view, int width, int height) : _view(view), _width(width), _height(height) {
        write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)", width,
              height);
    }

    void add(const Mark& mark) {
        const Matrix m = _view * mark.matrix;
        ++_instance;
        write(R"svg(<g transform="matrix({:.6f} {:.6f} {:.6f} {:.6f} {:.4f} {:.4f})" opacity="{:.4f}">)svg", m.a, m.b,
              m.c, m.d, m.tx, m.ty, mark.alpha);
        std::visit([&](const auto& figure) { add(figure, mark.alpha); }, mark.figure);
        write("</g>");
    }

    Image rasterise() const {
        auto image = Image::fromSvg(_svg + "</svg>", _width, _height);
        if (!image) throw std::runtime_error(fmt::format("Art of {} x {} pixels cannot be drawn", _width, _height));
        return std::move(*image);
    }

private:
    template <class... Arguments>
    void write(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        fmt::format_to(std::back_inserter(_svg), format, std::forward<Arguments>(arguments)...);
    }

    void add(const ShapeFigure& figure, double alpha) { figure.shape->write(_svg, _instance, figure.colours, alpha); }

    void add(const BoxFigure& figure, double) {
        const Paint& paint = figure.paint;
        const Rect& box = figure.box;
        const std::string fill = defineFill(paint, box);
        // A stroke is centred on its path, and must end at the box's edge.
        const double inset = std::min({paint.strokeWidth, box.width / 2, box.height / 2}) / 2;
        const double radius = std::max(0.0, std::min({figure.radius, box.width / 2, box.height / 2}) - inset);
        write(R"(<rect x="{:.3f}" y="{:.3f}" width="{:.3f}" height="{:.3f}" rx="{:.3f}" fill="{}")", box.x + inset,
              box.y + inset, box.width - 2 * inset, box.height - 2 * inset, radius, fill);
        if (inset > 0) write(R"( stroke="{}" stroke-width="{:.3f}")", paint.stroke, 2 * inset);
        write("/>");
    }

    void add(const CaptionFigure& figure, double) {
        const Paint& paint = figure.paint;
        std::string path, narrowLoops;
        for (const auto& glyph : figure.glyphs) {
            for (const GlyphContour& contour : figure.font->outline(glyph.index, figure.size, glyph.origin)) {
                path += contour.path;
                const Point extent = contour.most - contour.least;
                if (std::min(extent.x, extent.y) < 2 * paint.strokeWidth) narrowLoops += contour.path;
            }
        }
        // The rasteriser leaves a hole where a stroke overlaps itself right across a loop, as in a small "e".
        if (!narrowLoops.empty()) write(R"(<path d="{}" fill="{}"/>)", narrowLoops, paint.stroke);
        if (paint.strokeWidth > 0)
            write(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.3f}" stroke-linejoin="round"/>)", path,
                  paint.stroke, 2 * paint.strokeWidth);
        const std::string fill = defineFill(paint, figure.ink);
        write(R"(<path d="{}" fill="{}"/>)", path, fill);
    }

    /// Writes the paint's gradient, if it has one, and gives the value for a "fill" attribute.
    std::string defineFill(const Paint& paint, const Rect& area) {
        if (paint.top.empty()) return "none";
        if (paint.bottom.empty()) return paint.top;
        write(R"(<linearGradient id="fill{}" gradientUnits="userSpaceOnUse" x1="0" y1="{:.3f}" x2="0" y2="{:.3f}">)"
              R"(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>)",
              _instance, area.y, area.bottom(), paint.top, paint.bottom);
        return fmt::format("url(#fill{})", _instance);
    }

    Matrix _view;
    int _width;
    int _height;
    std::string _svg;
    int _instance = 0;
};

Rect roundedToPixels(const Rect& area) {
    const double left = std::round(area.x), top = std::round(area.y);
    return {left, top, std::round(area.right()) - left, std::round(area.bottom()) - top};
}

/// Whether the mark gives every pixel of the area the same colour.
bool floods(const Mark& mark, const Matrix& view, const Rect& area) {
    const auto* figure = std::get_if<BoxFigure>(&mark.figure);
    const Matrix matrix = view * mark.matrix;
    return figure && figure->radius == 0 && figure->paint.bottom.empty() && figure->paint.stroke.empty() && !mark.cut &&
           matrix.b == 0 && matrix.c == 0 && roundedToPixels(matrix.map(figure->box)).intersected(area) == area;
}

} // namespace

Image Drawing::paint(const Matrix& matrix, int width, int height) const {
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // Every popup has a screen-sized cover of one colour, for which one pixel is enough to rasterise.
    if (marks.size() == 1 && width > 2 && height > 2 && floods(marks.front(), matrix, whole)) {
        SvgWriter writer(Matrix::translation(-1, -1) * matrix, 1, 1);
        writer.add(marks.front());
        return Image(width, height, writer.rasterise().at(0, 0));
    }

    Image image(width, height);
    // The rasteriser cannot clip, so each run of marks with the same cut gets a picture of just that size.
    for (auto first = marks.begin(), end = first; first != marks.end(); first = end) {
        end = std::find_if(first, marks.end(), [&](const Mark& mark) { return mark.cut != first->cut; });
        const Rect area = first->cut ? roundedToPixels(matrix.map(*first->cut)).intersected(whole) : whole;
        if (area.isEmpty()) continue;

        SvgWriter writer(Matrix::translation(-area.x, -area.y) * matrix, toInt(area.width), toInt(area.height));
        for (auto mark = first; mark != end; ++mark) writer.add(*mark);
        Image part = writer.rasterise();
        if (first == marks.begin() && area == whole) {
            image = std::move(part);
        } else {
            const BitmapData bitmap(std::move(part));
            ImageCanvas(image).drawBitmap(bitmap, bitmap.rect(), Matrix::translation(area.x, area.y), 1);
        }
    }
    return image;
}

} // namespace zd
