/*
 * Builds the part that the rows share and routes pictures and clicks. setupBuddyComponent() has to
 * run before a button is made or a picture set: it stores the ripper that createRowButton() uses
 * and makes the avatar that updateAvatar() fills. The row itself listens for the clicks of its
 * buttons and hands them to the virtual onButtonClick(), where a subclass can compare the target
 * with its own buttons.
 */
#include "zendrill/launcher/buddies/ZDBuddyComponent.h"

#include "common/tools/ColourConsts.h"
#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"
#include "common/ui/sprites/StaticSpriteComponent.h"

namespace zd {
namespace {

constexpr int MAX_NAME_LENGTH = 13;

} // namespace

void ZDBuddyComponent::setupBuddyComponent(const SpriteRipperPtr& ripper, const BuddyRecord& record, double nameWidth) {
    _spriteRipper = ripper;
    _id = record.id;
    adopt(make<StaticSpriteComponent>())->setupStaticSpriteComponent(ripper, BUDDY_BACKING);

    _zdAvatarComponent = adopt(make<ZDAvatarComponent>());
    _zdAvatarComponent->setupAvatarComponent(ripper);
    _zdAvatarComponent->setPosition(translatePoint(15, 15, false));

    const auto name = adopt(make<FteTextComponent>());
    // Two limits apply: first the number of characters, then, through shortenToFit, the width in
    // this row's font.
    name->createTextFromString(StringTool::truncateWord(record.username, MAX_NAME_LENGTH),
                               {.fontSize = 30,
                                .maxWidth = nameWidth,
                                .fontName = FontConsts::CFF_MIKADO_BOLD,
                                .fontColour = ColourConsts::ZD_DARK_GREY,
                                .shortenToFit = true});
    name->setPosition(translatePoint(98, TEXT_Y, false));
}

std::shared_ptr<ButtonComponent> ZDBuddyComponent::createRowButton(std::string_view title, double x) {
    const auto button = adopt(make<ButtonComponent>());
    button->setupButtonComponent(_spriteRipper, title, translatePoint(x, BTN_Y, false));
    return button;
}

void ZDBuddyComponent::updateAvatar(const BitmapDataPtr& image) {
    // A picture can arrive when the row has already been cleared; it is then dropped with a
    // warning.
    if (!_zdAvatarComponent || isCleared())
        return QLLogger::warning("Tried to update ZDAvatar image, but _zdAvatarComponent is null");
    _zdAvatarComponent->updateGraphicBitmapData(image);
}

void ZDBuddyComponent::enableMe() {
    QLComponent::enableMe();
    // The flag is read after the base class has run, so a row that stays disabled does not listen.
    if (enabled) addEventListener(ButtonComponent::CLICK, this, &ZDBuddyComponent::onButtonClick);
}

void ZDBuddyComponent::disableMe() {
    QLComponent::disableMe();
    removeEventListener(ButtonComponent::CLICK, this);
}

void ZDBuddyComponent::onButtonClick(Event& event) {
    QLLogger::switchNotFound(event.target()->className());
}

} // namespace zd
