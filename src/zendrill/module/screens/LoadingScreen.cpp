/*
 * Lays out the loading scene in the constructor and then moves a bar forward, one step for each
 * message. The bar is uncovered by a mask that starts wholly to its left and slides right, so
 * progress is kept in the mask's x alone. The screen has a ripper of its own, made before any art
 * is ripped.
 */
#include "zendrill/module/screens/LoadingScreen.h"

#include "common/model/LayoutConsts.h"
#include "common/tools/ColourConsts.h"
#include "common/ui/layout/QLAlignment.h"
#include "common/ui/sprites/AnimatedSpriteComponent.h"
#include "common/ui/sprites/StaticSpriteComponent.h"
#include "common/ui/text/FontConsts.h"
#include "common/ui/text/FteTextComponent.h"
#include "platform/display/Shape.h"

namespace zd {
namespace {

// Must match the number of showStep calls in a full load. With fewer the bar stops short, and with
// more the mask slides on and uncovers its left end.
constexpr int BUILD_STEPS = 9;
constexpr double BAR_WIDTH = 250;
constexpr double BAR_HEIGHT = 40;
/// From the image's bottom left corner.
constexpr Point BAR_OFFSET{65, 22};
constexpr double TEXT_GAP = 80;
constexpr int TEXT_WIDTH = 400;
constexpr double TEXT_FONT_SIZE = 20;
constexpr uint32_t TEXT_COLOUR = 0x25B4D0;

} // namespace

LoadingScreen::LoadingScreen() {
    _spriteRipper = std::make_shared<SpriteRipper>();
    const double scale = scaleAmount();
    // Rips a clip and adopts a sprite of it; the order of these calls is the order of the layers.
    const auto addClip = [this](std::string_view linkageName, std::string_view title) {
        _spriteRipper->ripMovieClip(linkageName, title);
        const auto sprite = adopt(make<AnimatedSpriteComponent>());
        sprite->setupAnimatedSpriteComponent(_spriteRipper, title);
        return sprite;
    };

    // The bar lies lowest, and shows through a hole in its background, which is the whole scene.
    const auto bar = addClip("assets.zendrill.LoaderBar", "LoaderBar");
    const auto background = createStaticSprite(_spriteRipper, "LoaderBackground", "assets.zendrill.LoaderBackground");
    _loadingText = adopt(make<FteTextComponent>(0, TEXT_WIDTH));
    const auto image = addClip("assets.zendrill.LoadingImage", "LoadingImage");

    // Widths and heights are in screen pixels, so they are divided by the scale before they are
    // set against the design resolution. An image 600 pixels wide at a scale of 2 counts as 300.
    image->setPosition(translatePoint((LayoutConsts::DEFAULT_X_RES - image->width() / scale) / 2,
                                      (LayoutConsts::DEFAULT_Y_RES - image->height() / scale) / 2));
    // The bottom left corner of the image, from which the message and the bar are placed. It can
    // be worked out only once the image has its position.
    const Point foot{image->x(), image->y() + image->height()};
    _loadingText->setPosition(
        {translateX((LayoutConsts::DEFAULT_X_RES - TEXT_WIDTH) / 2.0), foot.y + TEXT_GAP * scale});
    background->setPosition(foot + BAR_OFFSET * scale);
    bar->setPosition(background->position());

    // The mask is a child of the bar, so its x is counted from the bar's own left edge and 0
    // uncovers the whole bar.
    _loadingMask = bar->addChild(
        make<Shape>(Rect{0, 0, BAR_WIDTH * scale, BAR_HEIGHT * scale}, Pixel::fromRgb(ColourConsts::WHITE)));
    // One full width to the left: nothing of the bar shows before the first step.
    _loadingMask->setX(-BAR_WIDTH * scale);
    bar->setMask(_loadingMask);
}

void LoadingScreen::showStep(std::string_view message) {
    _loadingText->createTextFromString(message, {.fontSize = TEXT_FONT_SIZE,
                                                 .fontName = FontConsts::CFF_MIKADO_BOLD,
                                                 .fontColour = TEXT_COLOUR,
                                                 .alignment = QLAlignment::ALIGN_CENTRE_HORIZONTAL});
    _loadingText->applyStyle(QLAlignment::ALIGN_CENTRE_HORIZONTAL);
    // Each step adds 250 / 9, about 27.8 design pixels, so the mask goes from -250 to 0 in nine
    // steps.
    _loadingMask->setX(_loadingMask->x() + BAR_WIDTH * scaleAmount() / BUILD_STEPS);
}

} // namespace zd
