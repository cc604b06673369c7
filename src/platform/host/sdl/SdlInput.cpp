#include "platform/host/sdl/SdlInput.h"

#include "platform/host/Application.h"

#include <SDL.h>

namespace zd {
namespace {

bool isLetter(SDL_Keycode key) {
    return key >= SDLK_a && key <= SDLK_z;
}

uint32_t keyCodeOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE: return KeyboardEvent::BACKSPACE;
    case SDLK_TAB: return KeyboardEvent::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyboardEvent::ENTER;
    case SDLK_END: return KeyboardEvent::END;
    case SDLK_HOME: return KeyboardEvent::HOME;
    case SDLK_LEFT: return KeyboardEvent::LEFT;
    case SDLK_RIGHT: return KeyboardEvent::RIGHT;
    case SDLK_DELETE: return KeyboardEvent::DELETE;
    default: return KeyboardEvent::keyCodeOf(key);
    }
}

/// Which character a shifted digit or mark types depends on the layout; only the text input that follows can tell.
char32_t charCodeOf(const SDL_Keysym& key) {
    if (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return 0;
    const bool shifted = key.mod & KMOD_SHIFT;
    const bool capsLocked = key.mod & KMOD_CAPS;
    if (isLetter(key.sym)) return shifted != capsLocked ? keyCodeOf(key.sym) : key.sym;
    if (key.sym == SDLK_KP_ENTER) return KeyboardEvent::ENTER;
    return !shifted && key.sym < SDLK_DELETE ? key.sym : 0;
}

bool isPaste(const SDL_Keysym& key) {
    // Some systems report AltGr, which types a character, as Ctrl with Alt.
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) && !(key.mod & KMOD_ALT)) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void paste() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text) Stage::getInstance().textInput(text.get());
}

SDL_SystemCursor systemCursor(Cursor cursor) {
    if (cursor == Cursor::Hand) return SDL_SYSTEM_CURSOR_HAND;
    return cursor == Cursor::IBeam ? SDL_SYSTEM_CURSOR_IBEAM : SDL_SYSTEM_CURSOR_ARROW;
}

/// As the display server has it, which SDL does not always know.
bool leftButtonIsHeld() {
    return SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
}

bool isOnStage(Point point) {
    const Stage& stage = Stage::getInstance();
    return PixelRect{0, 0, stage.stageWidth(), stage.stageHeight()}.toRect().contains(point);
}

} // namespace

SdlInput::SdlInput(const SdlWindow& window) : _window(window) {
    // SDL follows the first finger and reports it as a mouse, and keeps reporting a drag that leaves the window.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The close button only asks to close, and the app may say no. SDL_QUIT is left to a signal, which never asks.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
}

void SdlInput::poll() {
    SDL_Event event;
    while (!Application::getInstance().hasExited() && SDL_PollEvent(&event)) handle(event);
}

void SdlInput::updateCursor() {
    const Cursor wanted = Stage::getInstance().cursor();
    if (wanted == std::exchange(_cursor, wanted)) return;
    std::shared_ptr<SDL_Cursor>& cursor = _cursors[wanted];
    if (!cursor) cursor.reset(SDL_CreateSystemCursor(systemCursor(wanted)), SDL_FreeCursor);
    SDL_SetCursor(cursor.get());
}

void SdlInput::handle(const SDL_Event& event) {
    Stage& stage = Stage::getInstance();
    switch (event.type) {
    case SDL_MOUSEMOTION: {
        if (!_pressed) stage.setTouchInput(event.motion.which == SDL_TOUCH_MOUSEID);
        const Point point = toStage(event.motion.x, event.motion.y);
        if (_nextPressIsLost && leftButtonIsHeld()) takeLostPress(point);
        return _pressed || isOnStage(point) ? stage.pointerMove(point) : stage.pointerLeave();
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(event.button);
    case SDL_MOUSEWHEEL: return handleWheel(event.wheel);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key);
    case SDL_TEXTINPUT: return stage.textInput(event.text.text);
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_QUIT: return Application::getInstance().exit();
    default: return;
    }
}

void SdlInput::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    Stage& stage = Stage::getInstance();
    const Point point = toStage(event.x, event.y);
    if (event.state == SDL_RELEASED) {
        if (_nextPressIsLost) takeLostPress(point);
        if (std::exchange(_pressed, false)) stage.pointerUp(point);
    } else if (isOnStage(point)) {
        _pressed = true;
        stage.setTouchInput(event.which == SDL_TOUCH_MOUSEID);
        stage.pointerDown(point, event.clicks);
    }
}

void SdlInput::handleWheel(const SDL_MouseWheelEvent& event) const {
    // A flipped wheel is left as it is: that is the direction in which the desktop's own pages move for the user.
    // A touchpad's scrolling comes in fractions of a notch.
    const Point point = toStage(event.mouseX, event.mouseY);
    if (event.preciseY != 0 && isOnStage(point)) Stage::getInstance().wheel(point, event.preciseY);
}

void SdlInput::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    const bool down = event.state == SDL_PRESSED;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        if (down && !event.repeat) Application::getInstance().pressBack();
    } else if (isPaste(key)) {
        if (down) paste();
    } else if (down) {
        Stage::getInstance().keyDown(keyCodeOf(key.sym), charCodeOf(key), key.mod & KMOD_SHIFT);
    } else {
        Stage::getInstance().keyUp(keyCodeOf(key.sym), charCodeOf(key), key.mod & KMOD_SHIFT);
    }
}

void SdlInput::handleWindow(const SDL_WindowEvent& event) {
    // Losing only the focus is not going to the background: the game is still in view, and its clock would run on
    // behind the pause popup.
    switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: return setShown(false);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return setShown(true);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Stage::getInstance().requestRedraw();
    case SDL_WINDOWEVENT_CLOSE: return Application::getInstance().requestClose();
    case SDL_WINDOWEVENT_LEAVE:
        if (!_pressed) Stage::getInstance().pointerLeave();
        return;
    default: return;
    }
}

void SdlInput::setShown(bool shown) {
    if (shown == std::exchange(_shown, shown)) return;
    Stage& stage = Stage::getInstance();
    if (shown) {
        // A button that is still held is the press from before, whose release is yet to come.
        _nextPressIsLost = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) && !leftButtonIsHeld();
        stage.requestRedraw();
        Application::getInstance().activate();
    } else {
        // The release will go to another window, and must not leave a drag open here.
        if (std::exchange(_pressed, false)) stage.pointerUp(stage.pointer());
        Application::getInstance().deactivate();
    }
}

// What is left of a press that SDL dropped is the button held as the pointer moves, or at the latest its release.
void SdlInput::takeLostPress(Point point) {
    _nextPressIsLost = false;
    if (!isOnStage(point)) return;
    _pressed = true;
    Stage::getInstance().pointerDown(point);
}

} // namespace zd
