/*
 * Builds the name tag of a grand final from the finalist's name, game index and mascot id in
 * ZendrillVO. The texts are made first, because the width of the name decides how far the backing
 * is stretched. Backing and mascot are then ripped, and texts and mascot are placed on the
 * backing.
 */
#include "zendrill/module/screens/GrandFinalistNameTag.h"

#include "common/tools/ColourConsts.h"
#include "common/ui/sprites/AnimatedSpriteComponent.h"
#include "common/ui/text/FontConsts.h"
#include "common/ui/text/FteTextComponent.h"
#include "zendrill/model/ZendrillVO.h"

#include <fmt/core.h>

namespace zd {
namespace {

constexpr std::string_view BACKING_ART = "assets.zendrill.GrandFinalistNameTagBacking";
constexpr std::string_view MASCOT_ART = "assets.dari15virezoraz.GrandFinalMascot";

constexpr double TAG_HEIGHT = 57;
constexpr double NAME_FONT_SIZE = 38;
constexpr double GAME_FONT_SIZE = 18;
constexpr Point NAME_POSITION{65, -2};
constexpr Point GAME_POSITION{65, 33};
constexpr Point MASCOT_POSITION{-22, -20};
constexpr Point SHADOW_OFFSET{2, 2};
constexpr double SHADOW_ALPHA = 0.4;

} // namespace

void GrandFinalistNameTag::setupNameTag(const SpriteRipperPtr& ripper) {
    const ZendrillVO& record = ZendrillVO::getInstance();
    const std::string& finalist = record.grandFinalistFirstName;
    // The tag's scaled height is taken off the screen's: at a scale of 2 it sits 114 pixels above
    // the bottom edge.
    setY(screenResY() - TAG_HEIGHT * scaleAmount());

    // The full stop belongs to the initial with which a name ends, unless the name came with it.
    const bool needsStop = !finalist.empty() && finalist.back() != '.';
    // "Anna B" becomes "Anna B.", "Anna B." stays as it is, and an empty name stays empty.
    const auto name = createShadowedText(needsStop ? finalist + "." : finalist, NAME_FONT_SIZE);
    name->setPosition(NAME_POSITION * scaleAmount());
    // The index counts from zero, so 0 reads "GAME 1"; a missing index reads the same.
    const auto game =
        createShadowedText("GAME " + std::to_string(record.grandFinalGameIndex.value_or(0) + 1), GAME_FONT_SIZE);
    game->setPosition(GAME_POSITION * scaleAmount());

    // Both widths are in screen pixels here. At a scale of 1 a name 273 wide gives 273 / 182 =
    // 1.5, and one of 182 or less gives 1, so the backing never shrinks.
    const double stretch = std::max(1.0, name->width() / (UNSCALED_DEFAULT_WIDTH * scaleAmount()));
    // The stretch is baked into the ripped frames, so it is part of the sequence name, and tags of
    // different widths do not share a backing.
    const std::string suffix = fmt::format("-{}-{}", finalist, stretch);
    const std::string backingName = std::string(BACKING) + suffix;
    ripper->ripMovieClip(BACKING_ART, backingName, {.rescaleW = stretch});
    const auto backing = adopt(make<AnimatedSpriteComponent>());
    backing->setupAnimatedSpriteComponent(ripper, backingName);

    // The texts go onto the finished backing, so that they lie over it.
    backing->addChild(name);
    backing->addChild(game);
    createMascot(ripper, std::string(MASCOT) + suffix, *backing);
}

ComponentPtr GrandFinalistNameTag::createShadowedText(const std::string& text, double fontSize) {
    const auto holder = adopt(make<QLComponent>());
    const auto addCopy = [&](uint32_t colour) {
        const auto copy = adopt(make<FteTextComponent>(), holder.get());
        copy->createTextFromString(
            text, {.fontSize = fontSize, .fontName = FontConsts::CFF_MIKADO_BOLD, .fontColour = colour});
        return copy;
    };
    // The shadow is added before the white copy and so lies beneath it.
    const auto shadow = addCopy(ColourConsts::BLACK);
    shadow->setAlpha(SHADOW_ALPHA);
    shadow->setPosition(SHADOW_OFFSET * scaleAmount());
    addCopy(ColourConsts::WHITE);
    return holder;
}

void GrandFinalistNameTag::createMascot(const SpriteRipperPtr& ripper, const std::string& sequenceName,
                                        Sprite& backing) {
    ripper->ripMovieClip(MASCOT_ART, sequenceName);
    const auto mascot = adopt(make<AnimatedSpriteComponent>(), &backing);
    mascot->setupAnimatedSpriteComponent(ripper, sequenceName, MASCOT_POSITION * scaleAmount());
    const int id = ZendrillVO::getInstance().grandFinalistMascotId.value_or(0);
    // The id is used as a frame number. One outside the clip, such as 12 in a clip of 12 frames,
    // is passed over and the frame is left alone.
    if (id >= 0 && id < mascot->getTotalFrames()) mascot->overrideCurAnimFrame(id);
    // Without this the clip would play on past the chosen mascot.
    mascot->freezeAnim();
}

} // namespace zd
