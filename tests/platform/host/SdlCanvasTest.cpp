/*
 * Draws scenes with SDL's OpenGL and software renderers into offscreen windows and checks the
 * captured pixels. The fixture names the renderer in the environment, show puts pictures on the
 * stage, and render opens a window, captures the stage and closes it again. Some tests compare two
 * captures or look at when pictures are painted and given textures. The last test opens windows on
 * a virtual display to see which renderer is chosen there.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/ImageCanvas.h"
#include "platform/display/Shape.h"
#include "platform/display/UpcomingPictures.h"
#include "platform/host/sdl/SdlWindow.h"
#include "platform/text/TextLine.h"
#include "support/PlatformTest.h"
#include "support/VirtualDisplay.h"

#include <SDL.h>

namespace zd {
namespace {

const Pixel BLACK = Pixel::fromRgb(0);
const Pixel WHITE = Pixel::fromRgb(0xFFFFFF);
const Pixel RED = Pixel::fromRgb(0xFF0000);

MATCHER_P(IsAbout, rgb, "") {
    const Pixel wanted = Pixel::fromRgb(rgb);
    // Allows each colour channel to be off by 3, for the rounding of renderers. Alpha is not
    // compared.
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 3;
}

/// The parameter names SDL's renderer. The software one has no premultiplied blending.
class SdlCanvasTest : public PlatformTest, public testing::WithParamInterface<const char*> {
protected:
    SdlCanvasTest() {
        // SDL looks this up when a renderer is made, so it has to be set before a test opens its
        // window. The destructor takes it back for the tests that follow.
        setenv("SDL_RENDER_DRIVER", GetParam(), 1);
        // As large as the window that render opens by default, so stage coordinates are pixel
        // coordinates.
        stage().setSize(100, 100);
    }
    ~SdlCanvasTest() override { unsetenv("SDL_RENDER_DRIVER"); }

    /// Each call has a renderer of its own, which the pictures outlive.
    static Image render(int width = 100) {
        // The window lives until the end of this statement, and the captured image is returned by
        // value.
        return SdlWindow({.width = width, .height = 100, .offscreen = true}).canvas().capture();
    }
    static std::shared_ptr<Bitmap> show(Image image, Point position) {
        const auto bitmap = stage().addChild(make<Bitmap>(std::make_shared<BitmapData>(std::move(image))));
        bitmap->setXY(position);
        return bitmap;
    }
};

TEST_P(SdlCanvasTest, MasksTurnsAndFades) {
    show(Image(40, 40, RED), {0, 0})->setMask(stage().addChild(make<Shape>(Rect{10, 10, 10, 10}, WHITE)));
    show(Image(30, 30, WHITE), {70, 0})->setRotation(45);
    show(Image(20, 20, WHITE), {0, 60})->setAlpha(0.5);
    stage().addChild(make<Shape>(Rect{10, 60, 20, 20}, Pixel::fromRgb(0x0000FF, 0.5)));

    const Image image = render();
    EXPECT_EQ(image.at(10, 10), RED);
    EXPECT_EQ(image.at(19, 19), RED);
    EXPECT_EQ(image.at(9, 15), BLACK);
    EXPECT_EQ(image.at(15, 20), BLACK);
    // The turned square is a diamond with its left corner near (48.8, 21.2), so (55, 21) is just
    // inside. The point (85, 5) is in the box around it but beyond its edge, which at that height
    // lies at x = 75.
    EXPECT_THAT(image.at(55, 21), IsAbout(0xFFFFFF));
    EXPECT_EQ(image.at(85, 5), BLACK);
    EXPECT_THAT(image.at(5, 70), IsAbout(0x808080));
    // Half blue over the grey 0x80 of the faded square: red and green fall to 0x40, and blue
    // becomes half of 0x80 plus half of 0xFF, about 0xC0.
    EXPECT_THAT(image.at(15, 70), IsAbout(0x4040C0));
    // The second renderer cannot use the textures of the first, so this also shows that pictures
    // are uploaded again.
    EXPECT_TRUE(render() == image);
}

TEST_P(SdlCanvasTest, SmoothedEdgesHaveNoDarkFringe) {
    stage().addChild(make<Shape>(Rect{0, 0, 100, 100}, WHITE));
    // The pixels around the dot are clear, with zero in the colour channels too. Smoothing mixes
    // them into the edges, which stays right only if colours are premultiplied.
    Image dot(4, 4);
    dot.at(1, 1) = RED;
    dot.at(2, 1) = RED.faded(128);
    show(dot, {10.3, 10.6})->setScale(15.5);

    const Image image = render();
    // The red pixel's centre lands at 10.3 + 1.5 * 15.5 = 33.55 across and 33.85 down, where
    // little of the white shows through.
    EXPECT_LT(image.at(33, 33).g, 30);
    // White and red both have full red, so any mixture of them keeps it. A lower value would be
    // the dark fringe.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_GE(image.at(x, y).r, 250) << x << ", " << y;
}

TEST_P(SdlCanvasTest, ATurnedPictureHasSmoothEdges) {
    // Its edges lie inside the picture, as those of drawn art do.
    Image square(44, 44);
    for (int y = 2; y < 42; ++y)
        for (int x = 2; x < 42; ++x) square.at(x, y) = WHITE;
    show(square, {50, 18})->setRotation(30);

    const Image image = render();
    int between = 0;
    // Counts the pixels that are clearly neither black nor white. Without smoothing there would be
    // hardly any along the edges.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) between += image.at(x, y).g > 40 && image.at(x, y).g < 215;
    // The edges are some 160 pixels long.
    EXPECT_GT(between, 80);
    EXPECT_THAT(image.at(55, 50), IsAbout(0xFFFFFF));
    EXPECT_EQ(image.at(80, 25), BLACK);
}

TEST_P(SdlCanvasTest, TextBetweenPixelsStaysCrisp) {
    Image words(90, 30);
    TextLine("Zendrill", {.size = 22}).draw(words, {2, 22}, WHITE);
    // An unscaled, unturned picture is moved to whole pixels: 3.4 becomes 3 and 20.7 becomes 21,
    // the offsets used in the comparison. Drawn in between, the letters would be blurred.
    show(words, {3.4, 20.7});

    const Image image = render();
    for (int y = 0; y < words.height(); ++y)
        for (int x = 0; x < words.width(); ++x)
            ASSERT_NEAR(image.at(x + 3, y + 21).g, words.at(x, y).g, 2) << x << ", " << y;
}

TEST_P(SdlCanvasTest, AWiderWindowLetterboxesAndWhatIsOffTheStageIsNotPainted) {
    // Reaches 100 pixels beyond the stage on both sides, so it would fill the bars if it were not
    // cut off. In a window 200 wide the stage begins at (200 - 100) / 2 = 50.
    show(Image(300, 100, RED), {-100, 0});
    const auto unseen = std::make_shared<BitmapData>(10, 10, [] { return Image(10, 10); });
    // Starts just where the stage ends. It would lie in the right bar, so it is not seen and its
    // painter is not called.
    stage().addChild(make<Bitmap>(unseen))->setX(100);

    const Image image = render(200);
    EXPECT_EQ(image.at(49, 50), BLACK);
    EXPECT_EQ(image.at(50, 50), RED);
    EXPECT_EQ(image.at(149, 50), RED);
    EXPECT_EQ(image.at(150, 50), BLACK);
    EXPECT_FALSE(unseen->isPainted());
}

TEST_P(SdlCanvasTest, WhatStartsBeforeTheWindowOpensHasItsSizeAndItsPicturesPaintedMeanwhile) {
    const auto picture = std::make_shared<BitmapData>(10, 10, [] { return Image(10, 10, RED); });
    const auto broken = std::make_shared<BitmapData>(10, 10, []() -> Image { throw std::runtime_error("no art"); });
    std::optional<PixelRect> sized;
    const SdlWindow window({.width = 120, .height = 90, .offscreen = true}, [&](int width, int height) {
        sized = PixelRect{0, 0, width, height};
        // Added first, so its exception must not keep the picture after it from being painted.
        UpcomingPictures::getInstance().add(broken);
        UpcomingPictures::getInstance().add(picture);
    });
    EXPECT_EQ(sized, (PixelRect{0, 0, 120, 90}));
    EXPECT_TRUE(picture->isPainted());
    // Painting ahead makes the pixels alone; the texture is still to come.
    EXPECT_FALSE(picture->texture());
    EXPECT_FALSE(broken->isPainted());
}

TEST_P(SdlCanvasTest, WhatIsPaintedOverAShownPictureIsShownAsAFreshTextureWouldShowIt) {
    SdlWindow window({.width = 100, .height = 100, .offscreen = true});
    Image clear(60, 60);
    clear.at(2, 2) = RED;
    const auto picture = std::make_shared<BitmapData>(clear);
    const auto shown = show(clear, {0, 0});
    // Both bitmaps share this one picture, so what is painted over it has to show in both places.
    shown->setBitmapData(picture);
    // Turned, it is smoothed, which takes colours from beside the edges.
    show(clear, {30, 40})->setBitmapData(picture);
    stage().children().back()->setRotation(10);
    // This capture also gives the picture its texture, so the drawing below has to change one that
    // is already in use.
    EXPECT_EQ(window.canvas().capture().at(24, 14), BLACK);

    Image spot(8, 8);
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x) spot.at(x, y) = Pixel::fromRgb(0x00FF00, x / 7.0);
    // The spot grows more opaque from left to right, by a seventh for each pixel. Moved by 20.5,
    // the centre of pixel 24 falls midway between its columns 3 and 4, and the mean of 3/7 and 4/7
    // is a half: the 0x7F of green expected at (24, 14).
    const auto drop = make<Bitmap>(std::make_shared<BitmapData>(spot));
    picture->draw(*drop, Matrix::translation(20.5, 10));
    picture->draw(*drop, Matrix::translation(40, 45) * Matrix::rotation(30));
    const Image updated = window.canvas().capture();
    EXPECT_THAT(updated.at(24, 14), IsAbout(0x007F00));

    // Gives the bitmaps new pictures with the same pixels, and so new textures. The cast holds
    // because show is what filled this stage, and it adds nothing but bitmaps. The captures must
    // agree exactly, smoothed edges included.
    for (const auto& child : stage().children())
        static_cast<Bitmap&>(*child).setBitmapData(std::make_shared<BitmapData>(picture->image()));
    EXPECT_TRUE(window.canvas().capture() == updated);
}

TEST_P(SdlCanvasTest, APictureThatIsPaintedIntoOthersIsPaintedOnceAndTheRestAgainWhenNeeded) {
    int paints = 0;
    const auto painted = [&paints] {
        ++paints;
        return Image(4, 4, RED);
    };
    const auto kept = std::make_shared<BitmapData>(4, 4, painted);
    const auto dropped = std::make_shared<BitmapData>(4, 4, painted);
    // Keeps the pixels in memory once the texture is made. The other picture lets go of them and
    // has to call its painter again when they are wanted.
    kept->keepPixels();
    stage().addChild(make<Bitmap>(kept));
    stage().addChild(make<Bitmap>(dropped));
    render();
    EXPECT_EQ(paints, 2);

    Image target(10, 10);
    ImageCanvas canvas(target);
    // Drawing into an image needs pixels, not textures. The kept picture still has them, so just
    // the other is painted again, which makes three.
    for (const auto& picture : {kept, dropped}) canvas.drawBitmap(*picture, picture->rect(), {}, 1);
    EXPECT_EQ(paints, 3);
    EXPECT_EQ(target.at(3, 3), RED);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlCanvasTest, testing::Values("opengl", "software"));

/// An X server that offers no direct rendering, as a virtual frame buffer or a remote display does, leaves OpenGL to
/// the processor.
TEST(SdlWindowTest, WhereOpenGlWouldNotReachAGraphicsCardSdlsOwnRendererDrawsUnlessTheUserNamesOne) {
    const VirtualDisplay display;
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    {
        // The window must be closed again before the next one is tried with another setting, hence
        // the block around it.
        SdlWindow window({.width = 100, .height = 100});
        EXPECT_TRUE(window.canvas().drawsInSoftware());
        EXPECT_FALSE(SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_OPENGL);
    }
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    {
        SdlWindow window({.width = 100, .height = 100});
        EXPECT_FALSE(window.canvas().drawsInSoftware());
        EXPECT_TRUE(SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_OPENGL);
    }
    // The environment belongs to the whole process, so these are taken back for later tests.
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace
} // namespace zd
