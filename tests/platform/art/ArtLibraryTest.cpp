/*
 * Checks how clips described in JSON and shapes drawn in SVG become bounds and pixels, and how
 * faulty ones are refused. Most tests build a small bundle in memory with bundleOf() or clipOf(),
 * ask a clip for a frame's bounds, or paint it with pixelsOf() and look at single pixels. These
 * pixels are chosen just inside or outside an edge, so a shift of one shows. Other tests go
 * through the embedded art, a folder on disk or the stage.
 */
#include "platform/art/ArtLibrary.h"

#include "platform/art/MovieClip.h"
#include "platform/core/Embedded.h"
#include "support/PlatformTest.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace zd {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel CLEAR{};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

/// A square of side 10 about the origin, green unless tinted.
constexpr const char* SQUARE =
    R"svg(<svg viewBox="-5 -5 10 10"><rect x="-5" y="-5" width="10" height="10" fill="var(--tint,#00FF00)"/></svg>)svg";

// The clips are pasted in as raw JSON, whereas the SVG is turned into a JSON string, which escapes
// its quotes. The bundle's one shape is called "s", and its name "pack" is what error messages are
// expected to show.
ArtLibrary bundleOf(const std::string& clips, const std::string& shape = SQUARE) {
    return ArtLibrary::fromBundle("pack",
                                  R"({"clips": )" + clips + R"(, "shapes": {"s": )" + json(shape).dump() + "}}");
}

ClipPtr clipOf(const std::string& clip, const std::string& shape = SQUARE) {
    return bundleOf(R"({"main": )" + clip + "}", shape).clip(ArtLibrary::MAIN_CLIP);
}

// Paints at scale 1 with the clip's origin at pixel (0, 0), so whatever lies left of it or above
// it is cut off. Of an unmoved SQUARE only the lower right quarter is seen, which is why many
// tests move it by 5.
Image pixelsOf(const ClipPtr& clip, int frame = 1) {
    return clip->bitmap(frame, 1, 1, {0, 0, 100, 100})->image();
}

MATCHER_P(IsNear, expected,
          testing::PrintToString(std::vector{expected.x, expected.y, expected.width, expected.height})) {
    *result_listener << arg.x << " " << arg.y << " " << arg.width << " " << arg.height;
    // Two points are enough to compare size as well: if the corner and the centre each agree
    // within 0.01, width and height can differ by less than 0.04.
    return (arg.topLeft() - expected.topLeft()).length() < 0.01 && (arg.centre() - expected.centre()).length() < 0.01;
}

using ArtLibraryTest = PlatformTest;

TEST_F(ArtLibraryTest, EveryEmbeddedFrameResolvesAndEveryShapeIsUsed) {
    const auto isPartOfAnother = [](const std::string& name) {
        const auto files = embeddedFiles();
        // The quotes make the search match a whole JSON string, so a name that is merely the
        // beginning of a longer one is not found.
        return std::any_of(files.begin(), files.end(), [quoted = '"' + name + '"'](const EmbeddedFile& file) {
            return file.path.ends_with(".json") && file.bytes().find(quoted) != std::string_view::npos;
        });
    };
    const ArtLibrary& library = ArtLibrary::getInstance();
    ASSERT_FALSE(library.clipNames().empty());
    for (const std::string& name : library.clipNames()) {
        try {
            const ClipPtr clip = library.clip(name);
            // Asking for the bounds is what makes each frame resolve its parts and variables;
            // nothing is painted.
            for (int frame = 1; frame <= clip->totalFrames(); ++frame) clip->bounds(frame);
        } catch (const ArtError& error) {
            // A part may leave variables to the clips that use it, and is checked through those.
            if (!std::string_view(error.what()).ends_with("is not set") || !isPartOfAnother(name))
                ADD_FAILURE() << error.what();
        }
    }
    // This comes last because a shape counts as used only through the clips that were asked for
    // above.
    EXPECT_THAT(library.unusedShapes(), testing::IsEmpty());
}

TEST_F(ArtLibraryTest, AFolderIsReadFileByFileAndErrorsNameTheFile) {
    const TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.path();
    std::filesystem::create_directories(folder / "menu");
    std::ofstream(folder / "menu/Good.json") << R"({"layers": [{"shape": "menu/square"}]})";
    // Broken on purpose. The folder must still open, and the error must come only when this very
    // clip is asked for.
    std::ofstream(folder / "menu/Bad.json") << "{";
    std::ofstream(folder / "menu/square.svg") << SQUARE;

    const ArtLibrary library = ArtLibrary::fromFolder(folder);
    // Asked before any clip is, while the square is still unused. The next line reads the clip
    // that holds it.
    EXPECT_THAT(library.unusedShapes(), testing::ElementsAre("menu/square"));
    EXPECT_EQ(library.clip("assets.menu.Good")->bounds(), (Rect{-5, -5, 10, 10}));
    // For a file that does not exist find() gives null and clip() throws, but find() throws as
    // well if the file is there and malformed.
    EXPECT_EQ(library.find("assets.menu.Absent"), nullptr);
    EXPECT_THAT([&] { library.clip("assets.menu.Absent"); }, ThrowsMessage<ArtError>(HasSubstr("menu/Absent.json")));
    EXPECT_THAT([&] { library.find("assets.menu.Bad"); }, ThrowsMessage<ArtError>(HasSubstr("menu/Bad.json")));
}

TEST_F(ArtLibraryTest, LayersArePlacedAsTheirKeysSay) {
    // In the first case the square from -5 to 5 is doubled to -10 to 10 and moved by 20, so it
    // starts at 10. In the second the pivot (20, 0) stays put under the turn, the box comes to lie
    // from 10 to 20 and from -20 to 0, and y then adds 100. The inset takes 1 and 3 from the
    // width, 50 - 4 = 46, while the given height overrides its own. An outer scale also applies to
    // inner offsets: (5 - 5) * 2 + 1 = 1.
    const std::tuple<const char*, int, Rect> cases[] = {
        {R"({"shape": "s", "x": 20, "scaleX": 2})", 1, {10, -5, 20, 10}},
        {R"({"box": [0, 0, 20, 10], "rotation": 90, "pivot": [20, 0], "y": 100})", 1, {10, 80, 10, 20}},
        {R"({"box": [0, 0, 50, 50], "inset": [1, 2, 3, 4], "height": 10})", 1, {1, 2, 46, 10}},
        {R"({"scale": 2, "x": 1, "layers": [{"shape": "s", "x": 5}]})", 1, {1, -10, 20, 20}},
        {R"({"shape": "s", "x": {"2": 5, "10": 85}})", 1, {0, -5, 10, 10}},
        {R"({"shape": "s", "x": {"2": 5, "10": 85}})", 4, {20, -5, 10, 10}},
        {R"({"shape": "s", "x": {"2": 5, "10": 85}})", 12, {80, -5, 10, 10}},
        {R"({"shape": {"1": "s", "5": ""}})", 4, {-5, -5, 10, 10}},
        {R"({"shape": {"1": "s", "5": ""}})", 5, {}},
        {R"({"shape": "s", "during": [2, 3]})", 3, {-5, -5, 10, 10}},
        {R"({"shape": "s", "during": [2, 3]})", 4, {}},
        {R"({"box": [0, 0, "$w", 5], "with": {"w": {"1": 10, "3": 30}}})", 2, {0, 0, 20, 5}},
    };
    // Numbers glide between their keys and hold outside them: x is 5 on frame 1, 5 + 80 * 2 / 8 =
    // 25 on frame 4 and 85 on frame 12. Shapes do not glide but change on their key, so the square
    // is still there on frame 4 and gone on 5. Both ends of "during" are included. A frame that
    // shows nothing has an empty rectangle.
    for (const auto& [layer, frame, bounds] : cases) {
        const ClipPtr clip = clipOf(std::string(R"({"frames": 12, "layers": [)") + layer + "]}");
        EXPECT_THAT(clip->bounds(frame), IsNear(bounds)) << layer << " on frame " << frame;
    }
}

TEST_F(ArtLibraryTest, WhoeverUsesAClipHasTheLastWordOnItsVariables) {
    // The tint is set three times: white in base, red in the clip that is like it, and blue where
    // main uses that clip. The outermost wins. A variable may also name another, as "at" takes its
    // 5 from "middle".
    const ArtLibrary library = bundleOf(R"({
        "base": {"frames": 2, "labels": {"a": 2, "z": 1}, "with": {"tint": "#FFF", "at": "$middle", "middle": 5},
                 "layers": [{"shape": "s", "x": "$at", "y": {"1": 5, "2": 15}}]},
        "red": {"like": "base", "with": {"tint": "#FF0000"}},
        "main": {"layers": [{"clip": "red", "with": {"tint": "#0000FF"}}, {"clip": "red", "frame": 2},
                            {"shape": "s", "x": 5, "y": 25}]}})");
    EXPECT_EQ(library.clip("red")->totalFrames(), 2);
    // Labels come in the order of their frames, not of their names.
    EXPECT_EQ(library.clip("red")->labels(), (std::vector<FrameLabel>{{"z", 1}, {"a", 2}}));

    // The first copy shows frame 1, where y is 5, in the blue given by main. The second is held on
    // frame 2, where y is 15, and keeps red. The bare shape below them has no tint and falls back
    // to its own green.
    const Image image = pixelsOf(library.clip("main"));
    EXPECT_EQ(image.at(5, 5), BLUE);
    EXPECT_EQ(image.at(5, 15), RED);
    EXPECT_EQ(image.at(5, 25), (Pixel{0, 255, 0, 255}));
}

TEST_F(ArtLibraryTest, AMaskFixesTheRectangleAndCutsEvenInsideAnotherClip) {
    const ArtLibrary library = bundleOf(R"({
        "window": {"layers": [{"name": "Mask", "box": [0, 0, 10, 10]}, {"name": "sky", "box": [0, 0, 50, 50], "fill": "#F00"}]},
        "main": {"layers": [{"box": [0, 0, 40, 40], "fill": "#00F"}, {"clip": "window", "x": 20}]}})");
    EXPECT_EQ(library.clip("window")->bounds(), (Rect{0, 0, 10, 10}));
    // A child's own bounds are given uncut, though the bounds of the whole clip are those of the
    // mask.
    EXPECT_EQ(library.clip("window")->childBounds(1, "sky"), (Rect{0, 0, 50, 50}));

    const ClipPtr wall = library.clip("main");
    // The mask belongs to the window alone; the clip that uses the window has none.
    EXPECT_EQ(wall->childBounds(1, Clip::MASK), std::nullopt);
    EXPECT_EQ(wall->bounds(), (Rect{0, 0, 40, 40}));
    const Image image = pixelsOf(wall);
    // The window stands at x = 20 and is cut to a width of 10, so its last red column is 29 and
    // the wall shows again from 30. Uncut, the sky would reach to 70 and cover both other pixels.
    EXPECT_EQ(image.at(29, 9), RED);
    EXPECT_EQ(image.at(30, 9), BLUE);
    EXPECT_EQ(image.at(45, 5), CLEAR);
}

TEST_F(ArtLibraryTest, OpacitiesMultiply) {
    const ClipPtr clip =
        clipOf(R"({"layers": [{"alpha": 0.5, "layers": [{"shape": "s", "alpha": 0.5}]}]})",
               R"(<svg viewBox="0 0 9 9"><g opacity=".5"><rect width="9" height="9" style="opacity: .5"/></g></svg>)");
    // Four halves meet here, from the outer layer, the inner layer, the group and the rectangle's
    // style: 255 / 16 is about 16.
    EXPECT_NEAR(pixelsOf(clip).at(4, 4).a, 16, 1);
}

TEST_F(ArtLibraryTest, EachCopyOfAShapeHasItsOwnGradientWhichTurnsWithIt) {
    const char* bar = R"svg(<svg viewBox="0 0 10 40"><rect width="10" height="40" fill="url(#g)"/>
        <defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="30">
        <stop offset="0" stop-color="var(--tint,#F00)"/><stop offset="1" stop-color="#000"/></linearGradient></defs></svg>)svg";
    // The gradient runs from y = 10 to y = 30 of the bar and keeps its end colours beyond. Both
    // copies use the same gradient id, so a shared definition would give one of them the wrong
    // tint.
    const Image image = pixelsOf(clipOf(
        R"({"layers": [{"shape": "s"}, {"shape": "s", "rotation": 90, "x": 100, "scale": 2, "with": {"tint": "#00F"}}]})",
        bar));
    EXPECT_EQ(image.at(5, 5), RED);
    // In the second copy a point (x, y) of the bar lands on (100 - 2y, 2x). Pixel 90 is thus y =
    // 5, before the gradient starts, 60 is y = 20, halfway to black, and 30 is y = 35, past its
    // end.
    EXPECT_EQ(image.at(90, 10), BLUE);
    EXPECT_NEAR(image.at(60, 10).b, 128, 8);
    EXPECT_EQ(image.at(30, 10), (Pixel{0, 0, 0, 255}));
}

TEST_F(ArtLibraryTest, ABoxKeepsItsStrokeInsideAtAnyScale) {
    const ClipPtr clip = clipOf(
        R"({"layers": [{"box": [10, 10, 30, 30], "radius": 8, "fill": "#00F", "stroke": "#F00", "strokeWidth": 4}]})");
    // At scale 2 the box spans 20 to 80, and the picture starts at 10, so it is seen from 10 to
    // 70. The stroke of 4 becomes 8 pixels, all inside: 10 to 17 on the left and 62 to 69 on the
    // right.
    const Image image = clip->bitmap(1, 2, 2, {10, 10, 80, 80})->image();
    const std::pair<int, Pixel> across[] = {{9, CLEAR}, {10, RED}, {17, RED}, {18, BLUE}, {69, RED}, {70, CLEAR}};
    for (const auto& [x, colour] : across) EXPECT_EQ(image.at(x, 40), colour) << x;
    // The corner's radius is 16 pixels here, so this pixel lies within the box but outside its
    // rounding.
    EXPECT_EQ(image.at(11, 11), CLEAR);
}

TEST_F(ArtLibraryTest, CaptionsAreCentredOutlinedAndShrunkToTheirBox) {
    const auto caption = [](const std::string& keys) { return clipOf(R"({"layers": [{"size": 40, )" + keys + "}]}"); };
    const Rect plain = caption(R"("caption": "HH")")->bounds();
    // With no box and no alignment, the middle of the text lies on the origin. Aligned right, the
    // text ends there instead.
    EXPECT_LT(plain.centre().length(), 0.01);
    EXPECT_NEAR(caption(R"("caption": "HH", "align": "right")")->bounds().right(), 0, 0.01);
    const Rect twoLines = caption(R"("caption": "HH\nH")")->bounds();
    EXPECT_LT(twoLines.centre().length(), 0.01);
    EXPECT_GT(twoLines.height, 2 * plain.height);

    // The box runs from x = 10 to 90, and the text must shrink to its width of 80. At half height
    // the left stem of the first H is crossed: pixel 8 is before the text, 11 is in its outline
    // and 14 in its fill.
    const ClipPtr fitted =
        caption(R"("caption": "HHHHHH", "box": [10, 0, 80, 100], "fill": "#F00", "stroke": "#00F", "strokeWidth": 3)");
    EXPECT_NEAR(fitted->bounds().width, 80, 0.01);
    const Image image = pixelsOf(fitted);
    EXPECT_EQ(image.at(8, 50), CLEAR);
    EXPECT_EQ(image.at(11, 50), BLUE);
    EXPECT_EQ(image.at(14, 50), RED);

    // The middle of an O is a hole, which only an outline this thick closes. A thinner one would
    // leave the centre pixel without paint.
    const ClipPtr closedUp = caption(R"("caption": "O", "x": 50, "y": 50, "stroke": "#00F", "strokeWidth": 14)");
    EXPECT_EQ(pixelsOf(closedUp).at(50, 50), BLUE);
}

TEST_F(ArtLibraryTest, FramesArePaintedOnlyWhenShownAndEqualOnesShareTheirPixels) {
    // Frames 1 and 3 place the square alike, and frame 2 moves it by 1.
    const ClipPtr clip = clipOf(R"({"frames": 3, "layers": [{"shape": "s", "x": {"1": 0, "2": 1, "3": 0}}]})");
    const PixelRect area{-5, -5, 10, 10};
    const BitmapDataPtr first = clip->bitmap(1, 1, 1, area);
    // Asked before anything reads the image, since reading it has to paint it.
    EXPECT_FALSE(first->isPainted());
    // This compares pointers, not pixels: equal frames must give the very same bitmap, while
    // another place or scale gives another.
    EXPECT_EQ(clip->bitmap(3, 1, 1, area), first);
    EXPECT_NE(clip->bitmap(2, 1, 1, area), first);
    EXPECT_NE(clip->bitmap(1, 2, 1, area), first);
    EXPECT_THROW(clip->bounds(4), std::out_of_range);
}

TEST_F(ArtLibraryTest, APicturePaintedInBandsIsTheSameAsOnePaintedWhole) {
    // Where there are cores to spare, the tall picture is shared out in bands that meet at y = 900, while the short one
    // around that line is painted in one piece. Small squares lie close above and below the line and across it, and a
    // large one turns on it. No edge lies on a line on which coverage is sampled, where rounding could tip it either
    // way.
    const ClipPtr clip = clipOf(R"({"layers": [
        {"shape": "s", "x": 10, "y": 898.05, "scale": 0.3}, {"shape": "s", "x": 20, "y": 899.25, "scale": 0.3},
        {"shape": "s", "x": 30, "y": 900.05, "scale": 0.3}, {"shape": "s", "x": 40, "y": 900.85, "scale": 0.3},
        {"shape": "s", "x": 60, "y": 902.05, "scale": 0.3}, {"shape": "s", "x": 80, "y": 900, "scale": 2, "rotation": 30}]})");
    const Image banded = clip->paint(1, 1, {0, 0, 100, 1800}, CLEAR);
    // This picture starts at y = 850, so its rows are offset by that much in the comparison below.
    const Image whole = clip->paint(1, 1, {0, 850, 100, 100}, CLEAR);
    // ASSERT stops at the first difference, which would otherwise be reported for up to 4,000
    // pixels.
    for (int y = 880; y < 920; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(banded.at(x, y), whole.at(x, y - 850)) << x << ", " << y;
}

TEST_F(ArtLibraryTest, AMovieClipShowsItsFrameSharplyAtItsScale) {
    const auto movie = stage().addChild(make<MovieClip>(
        clipOf(R"({"frames": 2, "layers": [{"shape": "s", "with": {"tint": {"1": "#F00", "2": "#00F"}}}]})")));
    // A square of 10 at scale 8 spans 80 pixels about (50, 50), so it covers 10 to 89. Pure
    // colours on its outermost pixels show that it was painted at that size, as a small bitmap
    // stretched to it would blur there.
    movie->setXY({50, 50});
    movie->setScale(8);
    EXPECT_EQ(picture().at(10, 10), RED);
    // A frame past the end is taken as the last one, here 2, which is blue.
    movie->gotoAndStop(9);
    EXPECT_EQ(picture().at(89, 89), BLUE);
    EXPECT_EQ(picture().at(90, 89), Pixel::fromRgb(0));
}

TEST_F(ArtLibraryTest, ARectangleMadeInCodeIsFilled) {
    const ClipPtr clip = Clip::rectangle({0, 0, 20, 10}, 0x0000FF, 0.5);
    EXPECT_EQ(clip->bounds(), (Rect{0, 0, 20, 10}));
    // Full blue at half opacity reads 128, not 255, because pixels hold their colour already
    // multiplied by alpha.
    EXPECT_NEAR(pixelsOf(clip).at(19, 9).b, 128, 1);
    EXPECT_EQ(pixelsOf(clip).at(20, 9), CLEAR);
    // At 1.3 the rectangle is exactly 26 by 13 and fills the first area with one colour. The
    // second area is one column wider, which stays clear, so there is no single colour to give.
    EXPECT_EQ(clip->bitmap(1, 1.3, 1.3, {0, 0, 26, 13})->flatColour(), pixelsOf(clip).at(0, 0));
    EXPECT_EQ(clip->bitmap(1, 1.3, 1.3, {0, 0, 27, 13})->flatColour(), std::nullopt);
}

TEST_F(ArtLibraryTest, ColoursAreReadInEitherFormAndCaseForBoxesAndShapes) {
    // In the short form each digit is doubled, so "#a9E" means AA, 99, EE.
    const std::pair<const char*, Pixel> cases[] = {
        {"#F00", RED}, {"#0000ff", BLUE}, {"#a9E", {0xAA, 0x99, 0xEE, 255}}, {"#A9ee5B", {0xA9, 0xEE, 0x5B, 255}}};
    for (const auto& [colour, pixel] : cases) {
        const std::string given = json(colour).dump();
        EXPECT_EQ(pixelsOf(clipOf(R"({"layers": [{"box": [0, 0, 10, 10], "fill": )" + given + "}]}")).at(5, 5), pixel)
            << colour;
        // A box has its fill read straight from the JSON, whereas a shape gets the colour through
        // its SVG's tint variable. Both ways must agree.
        EXPECT_EQ(pixelsOf(clipOf(R"({"layers": [{"shape": "s", "x": 5, "y": 5, "with": {"tint": )" + given + "}}]}"))
                      .at(5, 5),
                  pixel)
            << colour;
    }
    // In turn these have digits that are not hexadecimal, too few digits and no hash sign.
    for (const char* wrong : {"#GG0", "#12", "F00"})
        EXPECT_THROW(clipOf(R"({"layers": [{"box": [0, 0, 10, 10], "fill": ")" + std::string(wrong) + R"("}]})"),
                     ArtError)
            << wrong;
}

TEST_F(ArtLibraryTest, AMalformedOrHostileBundleIsRefusedWhenLoaded) {
    // An empty text is no JSON at all, and a list is JSON but no bundle. The deep nesting must end
    // in an ArtError too, and not in an exhausted stack.
    for (const std::string& bytes :
         {std::string(), std::string("[]"), std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_THROW(ArtLibrary::fromBundle("pack", bytes), ArtError);
    // Well-formed apart from its 4 MiB of spaces, so it is the size that must be named as the
    // reason.
    const std::string padded = R"({"clips": {"main": {"layers": []}}, "notes": ")" + std::string(4 << 20, ' ') + "\"}";
    EXPECT_THAT([&] { ArtLibrary::fromBundle("pack", padded); }, ThrowsMessage<ArtError>(HasSubstr("too large")));

    // Each entry becomes the clip "main", so one that refers to "main" refers to itself. Nothing
    // here asks for a particular frame, yet a shape that does not exist on frame 3 must be
    // noticed. The tint with markup in it must be refused as a colour before it can become part of
    // the SVG.
    const std::pair<const char*, const char*> clips[] = {
        {R"({"layers": [{"clip": "main"}]})", "holds itself"},
        {R"({"like": "main"})", "ring"},
        {R"({"like": "other"})", "no clip other"},
        {R"({"frames": 2000000000, "layers": []})", "frames are"},
        {R"({"labels": {"end": 2}, "layers": []})", "after the last frame"},
        {R"({"frames": 3, "layers": [{"shape": {"1": "s", "3": "t"}}]})", "no shape t"},
        {R"({"layers": [{"shape": "s", "colour": 1}]})", "\"colour\" is unknown"},
        {R"({"layers": [{"shape": "s", "x": "$far"}]})", "$far is not set"},
        {R"({"layers": [{"shape": "s", "x": null}]})", "not a value"},
        {R"({"layers": [{"shape": "s", "with": {"tint": "\"/><path"}}]})", "not a colour"},
        {R"({"layers": [{"shape": "s", "scale": 1000}]})", "too large"},
        {R"({"layers": [{"box": [0, 0, 1]}]})", "list of 4"},
        {R"({"layers": [7]})", "a layer is no"},
    };
    for (const auto& entry : clips)
        EXPECT_THAT([&] { clipOf(entry.first); },
                    ThrowsMessage<ArtError>(testing::AllOf(HasSubstr("pack (main)"), HasSubstr(entry.second))));

    // Each fragment is wrapped in a sound svg element, and the error must name the shape "s", not
    // the clip that uses it. Nested transforms are judged together: a scale of 9999 with a skew of
    // 89 degrees, whose tangent is about 57, stretches more than 570,000 times.
    const std::pair<std::string, const char*> shapes[] = {
        {"<g>", "closes nothing"},
        {"<use/>", "cannot be drawn"},
        {"<clipPath/>", "cannot be drawn"},
        {"<filter/>", "cannot be drawn"},
        {"<text/>", "cannot be drawn"},
        {R"svg(<path fill="url(#none)"/>)svg", "no gradient"},
        {R"(<linearGradient id="a" href="#a" gradientUnits="userSpaceOnUse"/>)", "no earlier gradient"},
        {R"(<path d="M0 0L1e30 0"/>)", "too large"},
        {R"(<path d="M0 0L1"/>)", "a number is missing"},
        {R"(<path d="M0 0Z1 1"/>)", "malformed"},
        {R"(<path fill="red"/>)", "not a colour"},
        {R"svg(<g transform="scale(9999)"><g transform="rotate(5) skewX(89)"/></g>)svg", "enlarges too much"},
        {R"(<path stroke-dasharray="0.00001"/>)", "dashes"},
    };
    for (const auto& entry : shapes)
        EXPECT_THAT(
            [&] { clipOf(R"({"layers": [{"shape": "s"}]})", "<svg viewBox='0 0 9 9'>" + entry.first + "</svg>"); },
            ThrowsMessage<ArtError>(testing::AllOf(HasSubstr("pack (s)"), HasSubstr(entry.second))));
}

TEST_F(ArtLibraryTest, PaintingGivesUpOnAShapeThatWouldTakeHours) {
    std::string tangle = "M0 0q999 9 0 9";
    // Each "t" mirrors the control point of the curve before it, so the 8,001 curves swing about
    // 500 units to the left and right in turn, all through the same few rows.
    for (int turn = 0; turn < 4000; ++turn) tangle += "t0-9t0 9";
    const std::string redCover = "<rect width='9' height='9' fill='#F00'/>";
    const auto shown = [&](const std::string& shapes) {
        return pixelsOf(clipOf(R"({"layers": [{"shape": "s"}]})", "<svg viewBox='0 0 9 9'>" + shapes + "</svg>"))
            .at(4, 4);
    };
    // On its own the cover paints the pixel red. Drawn after the tangle it must not appear, which
    // shows that painting stopped before reaching it.
    EXPECT_EQ(shown(redCover), RED);
    EXPECT_NE(shown("<path stroke='#000' d='" + tangle + "'/>" + redCover), RED);
}

TEST_F(ArtLibraryTest, ClipsThatMultiplyEachOtherAreRefused) {
    json clips{{"30", {{"layers", json::array()}}}};
    // Each clip holds the next one twice, so clip 0 would hold 2^30, over a billion, copies of
    // clip 30. The text stays short and there is no ring, so only counting what the clips unfold
    // to can reveal it.
    for (int level = 0; level < 30; ++level) {
        const json next{{"clip", std::to_string(level + 1)}};
        clips[std::to_string(level)]["layers"] = json::array({next, next});
    }
    EXPECT_THAT([&] { bundleOf(clips.dump()); }, ThrowsMessage<ArtError>(HasSubstr("too much in it")));
}

} // namespace
} // namespace zd
