#include "common/keyboard/KeyParts.h"

#include "platform/core/Numbers.h"

namespace zd {

Point KeyParts::position(double x, double y) {
    // Rows are as far apart as the art is scaled. Going by the screen's height, they would overlap on a wide screen.
    const ScaleTool scale;
    return {double(scale.rescaleX(x)), double(roundToInt(y * scale.scaleAmount()))};
}

std::shared_ptr<ButtonComponent> KeyParts::button(const SpriteRipperPtr& ripper, std::string_view title) {
    const auto button = make<ButtonComponent>();
    button->setupButtonComponent(ripper, title);
    return button;
}

std::shared_ptr<StaticSpriteComponent> KeyParts::icon(const SpriteRipperPtr& ripper, std::string_view title,
                                                      const ButtonComponent& key) {
    const auto icon = make<StaticSpriteComponent>();
    icon->setupStaticSpriteComponent(ripper, title);
    // Half a pixel would blur it.
    icon->setPosition({std::floor((key.width() - icon->width()) / 2), std::floor((key.height() - icon->height()) / 2)});
    return icon;
}

} // namespace zd
