#include "platform/art/Drawing.h"

#include "platform/text/Font.h"

#include <algorithm>
#include <future>
#include <thread>

namespace zd {
namespace {

constexpr double ROUNDING_ERROR = 1e-6;
/// A picture is shared out in bands of at least this many pixels, a core to each.
constexpr int MIN_BAND_PIXELS = 40'000;
constexpr int MAX_BANDS = 12;

/// Paints the figure of one mark.
struct FigurePainter {
    Rasteriser& rasteriser;
    Matrix toPixels;
    double alpha;

    void operator()(const ShapeFigure& figure) const {
        figure.shape->paint(rasteriser, toPixels, figure.colours, alpha);
    }

    void operator()(const BoxFigure& figure) const {
        const Rect& box = figure.box;
        // A stroke is centred on its path, and must end at the box's edge.
        const double inset = std::min({figure.paint.strokeWidth, box.width / 2, box.height / 2}) / 2;
        const double radius = std::min({figure.radius, box.width / 2, box.height / 2}) - inset;
        const Rect inner{box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset};
        const Polylines outline = Path::rectangle(inner, {radius, radius}).flattened(toPixels);
        fill(outline, figure.paint, box);
        stroke(outline, figure.paint, {.width = 2 * inset});
    }

    void operator()(const CaptionFigure& figure) const {
        Path path;
        for (const auto& glyph : figure.glyphs) glyph.font->addOutline(path, glyph.index, figure.size, glyph.origin);
        const Polylines outline = path.flattened(toPixels);
        stroke(outline, figure.paint, {.width = 2 * figure.paint.strokeWidth, .join = Pen::Join::Round});
        fill(outline, figure.paint, figure.ink);
    }

    void fill(const Polylines& outline, const Paint& paint, const Rect& area) const {
        if (!paint.top) return;
        if (!paint.bottom) return rasteriser.fill(outline, Brush(Pixel::fromRgb(*paint.top, alpha)));
        rasteriser.fill(outline, Brush({{0, *paint.top, alpha}, {1, *paint.bottom, alpha}}, Brush::Spread::Linear,
                                       toPixels * Brush::axis({0, area.y}, {0, area.bottom()})));
    }

    void stroke(const Polylines& outline, const Paint& paint, const Pen& pen) const {
        if (paint.stroke) rasteriser.fill(pen.stroke(outline, toPixels), Brush(Pixel::fromRgb(*paint.stroke, alpha)));
    }
};

void paintBand(const std::vector<Mark>& marks, Image& image, const Matrix& matrix, const Rect& band) {
    // Smoothing reaches a pixel beyond a mark's bounds.
    const Rect reach{band.x - 1, band.y - 1, band.width + 2, band.height + 2};
    Rasteriser rasteriser(image);
    for (const Mark& mark : marks) {
        if (rasteriser.isSpent()) break;
        // Outlines are worked out for each band, so those of marks that lie wholly in other bands are not.
        if (matrix.map(mark.bounds).intersected(reach).isEmpty()) continue;
        rasteriser.setClip(mark.cut ? matrix.map(*mark.cut).intersected(band) : band);
        std::visit(FigurePainter{rasteriser, matrix * mark.matrix, mark.alpha}, mark.figure);
    }
}

} // namespace

void Drawing::paint(Image& image, const Matrix& matrix) const {
    static const int cores = std::max<int>(std::thread::hardware_concurrency(), 1);
    const int bands = std::clamp(image.width() * image.height() / MIN_BAND_PIXELS, 1, std::min(cores, MAX_BANDS));
    const auto paintNth = [&](int band) {
        const int top = image.height() * band / bands, bottom = image.height() * (band + 1) / bands;
        paintBand(marks, image, matrix, PixelRect{0, top, image.width(), bottom - top}.toRect());
    };
    // Where there are no threads, as in a web page, each band is painted when it is waited for.
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) others.push_back(std::async(paintNth, band));
    paintNth(0);
    for (auto& other : others) other.get();
}

std::optional<Pixel> Drawing::flatColourOf(const Rect& area) const {
    const auto* figure = marks.size() == 1 ? std::get_if<BoxFigure>(&marks.front().figure) : nullptr;
    if (!figure || figure->radius > 0 || !figure->paint.top || figure->paint.bottom || figure->paint.stroke)
        return std::nullopt;
    const Mark& mark = marks.front();
    const Rect covered = mark.bounds.intersected(area);
    const bool covers = area.width - covered.width < ROUNDING_ERROR && area.height - covered.height < ROUNDING_ERROR;
    if (!covers || mark.matrix.b != 0 || mark.matrix.c != 0) return std::nullopt;
    return Pixel::fromRgb(*figure->paint.top, mark.alpha);
}

} // namespace zd
