#pragma once

#include "common/ui/popups/DarkCoverComponent.h"
#include "common/ui/sprites/AnimatedSpriteComponent.h"

namespace zd {

/// One key of the admin lock.
class PasswordTile : public AnimatedSpriteComponent {
public:
    explicit PasswordTile(char letter) : letter(letter) {}

    const char letter;
};

/// The admin lock of a final: a keypad of monsters over a dark cover, hidden until `verify`. Only the access code
/// gets past it, and the first wrong letter closes it.
class PasswordVerifier : public QLComponent {
public:
    using Callback = std::function<void()>;

    explicit PasswordVerifier(const SpriteRipperPtr& ripper);

    /// Covers the screen, so the lock must already be in its place.
    void setupDarkCover();
    /// Opens with an empty entry. Despite its name, `onFail` follows each right letter but the last.
    void verify(Callback onSuccess, Callback onFail = {});

    void clearComponentData() override;

private:
    ComponentPtr createRow(const SpriteRipperPtr& ripper, std::string_view letters);
    void onTileTap(Event& event);

    const std::shared_ptr<DarkCoverComponent> _darkCoverComponent = make<DarkCoverComponent>();
    std::string _sequence;
    Callback _onSuccess;
    Callback _onFail;
};

} // namespace zd
