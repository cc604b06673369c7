/*
 * Checks the Rasteriser by measuring: a path is parsed, flattened, perhaps stroked by a Pen, and
 * filled into an image of 100 by 100 pixels, whose summed alpha is compared with the area worked
 * out by geometry. Other tests read single pixels of a gradient and feed in coordinates that are
 * not finite or are far too large.
 */
#include "platform/vector/Rasteriser.h"

#include "platform/art/SvgValues.h"
#include "platform/core/Numbers.h"
#include "platform/vector/Pen.h"

#include <gtest/gtest.h>

#include <numeric>

namespace zd {
namespace {

constexpr Pixel WHITE{255, 255, 255, 255};

Polylines linesOf(const char* path) {
    return parseSvgPath(path).flattened({});
}

Image painted(const Polylines& outline, const Brush& brush = Brush(WHITE), FillRule rule = FillRule::NonZero) {
    Image image(100, 100);
    Rasteriser(image).fill(outline, brush, rule);
    return image;
}

// A pixel that is partly covered counts for its part, so edges between pixels are measured too.
double areaOf(const Image& image) {
    return std::accumulate(image.data(), image.data() + image.width() * image.height(), 0.0,
                           [](double sum, Pixel pixel) { return sum + pixel.a / 255.0; });
}

TEST(Rasteriser, APathCoversItsAreaAsFarAsItLiesInTheImage) {
    // Two squares of 1600 that overlap in 400 cover 2800. The square with a hole has its inner
    // edge drawn the other way round, which leaves 1200 under the non-zero rule. The last arc's
    // radii are too small to span its ends, so they grow to 40 and 20: half that ellipse is PI *
    // 400.
    const std::pair<const char*, double> cases[] = {
        {"M10.25 10.4h20.5v10.2H10.25z", 20.5 * 10.2},
        {"m10,10 40,0-40,30", 600},
        {"M-50-50H500V20H-50", 2000},
        {"M10 10H50V50H10ZM30 30H70V70H30Z", 2800},
        {"M10 10H50V50H10Zm10 10v20h20V20Z", 1200},
        {"M10 50Q30 10 50 50T90 50", 2 * 40 * 20 * 2 / 3.0},
        {"M10 50C10 10 50 10 50 50S90 90 90 50", 2 * 0.6 * 40 * 40},
        {"M50 50H90A40 40 0 0 1 50 90", PI * 400},
        {"M50 50H90a40 40 0 10-40 40", PI * 1200},
        {"M50 10A2 1 90 0 0 50 90", PI * 400},
    };
    for (const auto& [path, area] : cases) EXPECT_NEAR(areaOf(painted(linesOf(path))), area, area * 0.005) << path;
    EXPECT_EQ(areaOf(painted(linesOf("M10 10H50V50H10ZM30 30H70V70H30Z"), Brush(WHITE), FillRule::EvenOdd)), 2400);
}

TEST(Rasteriser, AStrokeCoversItsCapsAndCornersAndNothingTwice) {
    const Pen round{10, Pen::Cap::Round, Pen::Join::Round};
    // The mitred square is 50 * 50 - 30 * 30 = 1600, and a bevel takes 12.5 off each corner. The
    // dashes cover 12 + 12 + 10 of the 50 pixels, which is 340 at a width of 10, and run on across
    // the point in the middle.
    const std::tuple<const char*, Pen, double> cases[] = {
        {"M20 20H60", {10}, 400},
        {"M20 20H60", {10, Pen::Cap::Square}, 500},
        {"M20 20H60H40", round, 400 + PI * 25},
        {"M20 20h0", round, PI * 25},
        {"M20 20H60V60H20Z", {10}, 1600},
        {"M20 20V60H60V20Z", {.width = 10, .join = Pen::Join::Bevel}, 1550},
        {"M20 20H60V60H20Z", round, 1500 + PI * 25},
        {"M48 50a2 2 0 0 0 4 0a2 2 0 0 0-4 0Z", round, PI * 49},
        {"M20 20H45H70", {.width = 10, .dashes = {12, 8}}, 340},
    };
    for (const auto& [path, pen, area] : cases) {
        // An alpha of 85 is a third of 255, hence the 3 below. Where a stroke was painted twice
        // the alpha would add up, and the area would come out too large.
        const Image image = painted(pen.stroke(linesOf(path), {}), Brush(WHITE.faded(85)));
        EXPECT_NEAR(areaOf(image) * 3, area, 3) << path;
    }
}

TEST(Rasteriser, AStrokeKeepsAnEvenWidthHoweverItsShapeIsSquashed) {
    const Matrix squashed = Matrix::scaling(2, 1);
    const auto areaStroked = [&](const char* path) {
        const Polylines outline = Pen{10}.stroke(parseSvgPath(path).flattened(squashed), squashed);
        return areaOf(painted(outline, Brush(WHITE.faded(85)))) * 3;
    };
    // Each 15 pixels wide, the mean of the two scales: one 80 pixels long across, the other 40 down.
    EXPECT_NEAR(areaStroked("M5 20H45"), 80 * 15, 3);
    EXPECT_NEAR(areaStroked("M20 20V60"), 40 * 15, 3);
}

TEST(Rasteriser, ARadialGradientFadesOutFromItsCentre) {
    const Brush glow({{0.5, 0xFF0000, 1}, {1, 0xFF0000, 0}}, Brush::Spread::Radial,
                     Brush::axis({50.5, 50.5}, {90.5, 50.5}));
    const Image image = painted(linesOf("M0 0H100V100H0"), glow);
    // Pixel centres lie at .5, so this one is 19 from the centre, inside the solid half of the
    // radius of 40. The next is 18 across and 24 down, a distance of 30 and so halfway through the
    // fade. The last is 45 away, past the end.
    EXPECT_EQ(image.at(31, 50), (Pixel{255, 0, 0, 255}));
    EXPECT_NEAR(image.at(68, 74).r, 128, 2);
    EXPECT_EQ(image.at(5, 50), Pixel{});
}

TEST(Rasteriser, WildCoordinatesStayInsideTheClip) {
    const double wild[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 1e-300, 50};
    Image image(100, 100);
    Rasteriser rasteriser(image);
    rasteriser.setClip(Rect{60, 70, 500, 500});
    for (const double x : wild) {
        for (const double y : wild) {
            const Matrix matrix{x, 1, 0, y, y, x};
            const Polylines lines = parseSvgPath("M0 0C9 1-4 3 2 2A3 1 0 1 1 0 5Z").flattened(matrix);
            rasteriser.fill(lines, Brush({{0}, {1}}, Brush::Spread::Radial, matrix));
            rasteriser.fill(Pen{2, Pen::Cap::Round, Pen::Join::Round}.stroke(lines, matrix), Brush(WHITE));
        }
    }
    // The final fill makes the clipped part opaque whatever was drawn before, so the sum is
    // exactly 40 * 30 unless something was painted outside it.
    rasteriser.fill(linesOf("M0 0H999V999H0"), Brush(WHITE));
    EXPECT_EQ(areaOf(image), 40 * 30);
}

} // namespace
} // namespace zd
