/*
 * Plays the app at random through pointer, keys, back button and network, and looks for faults
 * after each step. play picks moves by weight; they reach the app mostly through act, which logs,
 * counts and then calls wait. wait drops the cached scene, runs frames, and throws on an error or
 * when the app has exited. Between moves the board is checked and new sights are recorded, and at
 * the end the monkey must find its way back to a menu.
 */
#include "Monkey.h"

#include "BoardChecks.h"
#include "common/tools/ArrayTool.h"
#include "common/tools/PopupConsts.h"
#include "common/ui/popups/NotificationPopupView.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/display/ImageCanvas.h"
#include "platform/display/Stage.h"
#include "platform/host/Application.h"
#include "zendrill/launcher/menus/ZDMenuView.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/board/TileLayer.h"
#include "zendrill/module/hud/UILayer.h"
#include "zendrill/module/screens/Zendrill.h"
#include "zendrill/rules/Dictionary.h"

#include <fmt/core.h>

namespace zd {
namespace {

constexpr int FRAMES_TO_SETTLE = 80;
/// A diamond comes with the twenty-ninth good word in a row.
constexpr int STREAKS[] = {1, 2, 3, 7, 7, 14, 50};
// Repeats common letters and mixes in markup and escape signs, a combining accent, a Hebrew
// letter, a Chinese character, and an emoji that takes four bytes in UTF-8.
constexpr std::u32string_view CHARACTERS = U"aeimo  W0\"\\<&%/\u00E9\u0301\u05D0\u6F22\uFFFD\U0001F600";

// Thrown by wait and caught in play, which ends a move at whatever depth it has reached.
struct AppHasExited {};

Stage& stage() {
    return Stage::getInstance();
}

Point centreOf(const DisplayObject& object) {
    return object.globalBounds().centre();
}

// origPos is the tile's top left corner, so half the size is added to reach the middle.
Point homeOf(const Tile& tile) {
    return tile.origPos() + Point{tile.width(), tile.height()} / 2;
}

bool asksToQuit(const Scene& scene) {
    return scene.notification() && scene.notification()->message() == PopupConsts::QUIT_APP_QUERY;
}

} // namespace

void Monkey::play(long actions) {
    try {
        // Counts actions, not moves. A click is two actions, so the last move may run past the
        // end.
        for (const long end = _tally.actions + actions; _tally.actions < end;) {
            makeAMove();
            // No frame at all is the likeliest way to surprise a screen.
            wait(_dice.oneIn(3) ? 0 : _dice.below(6));
            lookAround();
        }
        findTheWayOut();
    } catch (const AppHasExited&) {
        see("quitting");
    }
    // Runs after an exit as well, so an error on the way out is not missed.
    _habitat.checkForErrors();
}

void Monkey::makeAMove() {
    struct Move {
        void (Monkey::*make)();
        int inMenus;
        int inGames;
    };
    // Each column adds up to 1000, the range of the roll. When a weight is changed another must
    // make up for it, or some rolls pick no move or the last rows lose their share.
    constexpr Move MOVES[] = {
        {&Monkey::useAControl, 480, 40}, {&Monkey::clickAnywhere, 80, 80}, {&Monkey::dragAnything, 80, 440},
        {&Monkey::fumble, 100, 240},     {&Monkey::typeNonsense, 40, 10},  {&Monkey::fillInAForm, 120, 0},
        {&Monkey::goBack, 20, 10},       {&Monkey::goAway, 20, 10},        {&Monkey::toggleTheNetwork, 6, 4},
        {&Monkey::dawdle, 50, 50},       {&Monkey::spellAWord, 0, 90},     {&Monkey::inspectTheBoard, 0, 25},
        {&Monkey::findTheWayOut, 4, 1},
    };
    constexpr int ALL_CHANCES = 1000;

    // Offline spells end by themselves, after 25 moves on average, so that play does not stay
    // stuck without a server.
    if (!_habitat.online && _dice.oneIn(25)) toggleTheNetwork();
    const bool inGame = scene().isPlaying();
    // Once a streak has begun, eleven moves in twelve go on with it, as other moves would rarely
    // leave it whole.
    if (inGame && _wordsToSpell > 0 && !_dice.oneIn(12)) return spellAWord();
    int roll = _dice.below(ALL_CHANCES);
    // Takes the weights off the roll until it falls below zero. In menus a roll of 500 leaves 20
    // after the first row and -60 after the second, so clickAnywhere is chosen.
    for (const Move& move : MOVES)
        if ((roll -= inGame ? move.inGames : move.inMenus) < 0) return std::invoke(move.make, this);
}

void Monkey::useAControl() {
    // Mostly declines to quit, since a confirmed exit ends the whole run.
    if (asksToQuit(scene()) && !_dice.oneIn(40)) return clickOn("noBtn");
    if (scene().controls.empty()) return wait(10);
    // The point is copied out first, because the click drops the scene and the control pointers
    // with it.
    const Point point = centreOf(*_dice.pick(scene().controls));
    click(point);
    if (_dice.oneIn(8)) clickAgain(point);
}

void Monkey::clickAnywhere() {
    click(anywhere());
}

void Monkey::dragAnything() {
    press(somewhereInteresting());
    for (int steps = 1 + _dice.below(3); steps > 0; --steps) {
        move(somewhereInteresting());
        wait(_dice.below(3));
    }
    // Otherwise the next moves happen in the middle of this drag.
    if (!_dice.oneIn(6)) release(stage().pointer());
}

// Sends single halves of a gesture, such as a release without a press, in whatever order the dice
// give.
void Monkey::fumble() {
    constexpr void (Monkey::*HALVES[])(Point) = {&Monkey::press, &Monkey::move, &Monkey::release};
    if (_dice.oneIn(10)) return act("leave", [] { stage().pointerLeave(); });
    const Point point = somewhereInteresting();
    std::invoke(_dice.pick(HALVES), this, point);
}

void Monkey::typeNonsense() {
    constexpr uint32_t KEYS[] = {KeyboardEvent::BACKSPACE, KeyboardEvent::ENTER, KeyboardEvent::TAB,
                                 KeyboardEvent::LEFT, KeyboardEvent::RIGHT};
    if (!scene().fields.empty() && _dice.oneIn(2)) click(centreOf(*_dice.pick(scene().fields)));
    for (int count = 1 + _dice.below(4); count > 0; --count) {
        const char32_t character = _dice.pick(CHARACTERS);
        _dice.oneIn(3) ? key(_dice.pick(KEYS)) : key(KeyboardEvent::keyCodeOf(character), character);
    }
}

void Monkey::fillInAForm() {
    if (scene().fields.empty()) return useAControl();
    // The name and password are those of a student on the server, so that a login form can
    // succeed. Each retype drops the scene, and the fields are looked up again after it.
    retype(0, _dice.pick(Habitat::STUDENTS));
    if (scene().fields.size() > 1) retype(1, Habitat::PASSWORD);
    key(KeyboardEvent::ENTER);
}

void Monkey::retype(size_t field, std::string_view text) {
    const Rect bounds = scene().fields[field]->globalBounds();
    // Clicks two pixels inside the right edge to put the cursor behind the text, where backspace
    // can remove all of it.
    click({bounds.right() - 2, bounds.centre().y});
    // The click may have met something that covers the field, and then there is nothing to type
    // into.
    if (!stage().focus()) return;
    // Counts characters rather than bytes: an accented letter of two bytes needs one backspace.
    // The count is taken once, before the text shrinks.
    for (size_t count = decodeUtf8(stage().focus()->shownText().value_or("")).size(); count > 0; --count)
        key(KeyboardEvent::BACKSPACE);
    act("paste", [&] { stage().textInput(text); });
}

void Monkey::goBack() {
    act("back", [] { Application::getInstance().pressBack(); });
}

void Monkey::goAway() {
    act("deactivate", [] { Application::getInstance().deactivate(); });
    // One absence in ten may last up to 1999 frames, the others at most 29.
    wait(_dice.oneIn(10) ? _dice.below(2000) : _dice.below(30));
    act("activate", [] { Application::getInstance().activate(); });
}

void Monkey::toggleTheNetwork() {
    _habitat.online = !_habitat.online;
    _habitat.note(_habitat.online ? "> online" : "> offline");
}

void Monkey::dawdle() {
    wait(_dice.oneIn(25) ? _dice.below(1300) : _dice.below(60));
    if (!_dice.oneIn(30)) return;
    // A small canvas keeps the cost down, and whatever is shown is still painted in full.
    Image corner(16, 16);
    ImageCanvas canvas(corner);
    stage().render(canvas);
}

// Tries up to 400 random words from the resting tiles' letters, and returns an empty one if none
// is both in the dictionary and new to this game. Letters are drawn independently, so a word may
// use one tile twice; spellAWord gives up when it finds no second tile.
std::string Monkey::thinkOfAWord() {
    const std::vector<const Tile*> tiles = scene().restingTiles();
    const auto powerup = std::find_if(tiles.begin(), tiles.end(), [](const Tile* tile) { return isPowerup(*tile); });
    for (int tries = 0; tries < 400 && !tiles.empty(); ++tries) {
        // The truth value adds one, so one word in four has four letters and the rest have three.
        std::string word(3 + _dice.oneIn(4), ' ');
        for (char& letter : word) letter = _dice.pick(tiles)->tileLetter();
        // Puts the power-up's letter among the first three, a range that fits both lengths.
        if (powerup != tiles.end()) word[_dice.below(3)] = (*powerup)->tileLetter();
        if (Dictionary::getInstance().isWordInDictionary(word) &&
            !ArrayTool::checkForMatch(word, scene().game->wordsCreated()))
            return word;
    }
    return "";
}

void Monkey::spellAWord() {
    // Starts a new streak if none is running and takes this word off it. A streak of 3 leaves 2
    // after this call, then 1, then 0.
    _wordsToSpell = (_wordsToSpell > 0 ? _wordsToSpell : _dice.pick(STREAKS)) - 1;
    clickOn(UILayer::CLEAR_BUTTON_NAME);
    // A tile on its way home keeps the others from being picked up.
    wait(scene().board && scene().board->curFloatingTile() ? 20 : 0);
    if (!scene().isPlaying()) return;
    const size_t wordsBefore = scene().game->wordsCreated().size();
    for (const char letter : thinkOfAWord()) {
        const Tile* chosen = nullptr;
        // Takes the first tile with the letter, unless a later one is a power-up.
        for (const Tile* tile : scene().restingTiles())
            if (tile->tileLetter() == letter && (!chosen || isPowerup(*tile))) chosen = tile;
        if (!chosen) return;
        // Read afresh for each letter, since the scene before the last action is gone.
        const Rect tray = scene().board->hitBox();
        press(homeOf(*chosen));
        release({tray.right() - 5, tray.centre().y});
        wait(_dice.below(3));
        // The game may end while the word is being laid.
        if (!scene().isPlaying()) return;
    }
    clickOn(UILayer::MARK_BUTTON_NAME);
    // Marking may have ended the game, hence the test for null. A longer list than before shows
    // that the word was accepted.
    if (scene().game && scene().game->wordsCreated().size() > wordsBefore) see("a good word");
}

void Monkey::inspectTheBoard() {
    // Lets go first, because checkNothingIsStranded takes a carried tile for a fault.
    release(stage().pointer());
    wait(FRAMES_TO_SETTLE);
    if (!scene().isPlaying()) return;
    checkNothingIsStranded(scene());
    see("the board at rest");
    if (_dice.oneIn(2)) return;
    clickOn(UILayer::CLEAR_BUTTON_NAME);
    wait(FRAMES_TO_SETTLE);
    // Asked again, as the game may have ended during the frames just waited.
    if (scene().isPlaying()) checkTrayIsEmpty(scene());
}

/// With the network up, the buttons of the topmost view alone must lead to another screen, and on to a bare menu.
void Monkey::findTheWayOut() {
    constexpr int MOST_CLICKS = 600;
    if (!_habitat.online) toggleTheNetwork();
    const auto screenName = [this] { return scene().screen ? scene().screen->className() : ""; };
    const std::string start = screenName();
    bool hasLeft = false;
    for (int clicks = 0; clicks < MOST_CLICKS; ++clicks) {
        // Stays true once the screen has changed, so a menu that was showing at the start does not
        // count as the way out until the monkey has been elsewhere.
        hasLeft = hasLeft || screenName() != start;
        if (hasLeft && dynamic_cast<const ZDMenuView*>(scene().top)) return see("the way out");
        useAControl();
        wait(10);
        lookAround();
    }
    throw std::logic_error("A dead end at " + scene().name() + " over " + screenName());
}

void Monkey::clickOn(std::string_view art) {
    // Does nothing if the control is not shown, so callers must not take the click for granted.
    if (const DisplayObject* control = scene().control(art)) click(centreOf(*control));
}

Point Monkey::anywhere() {
    constexpr int BEYOND_THE_EDGE = 40;
    // For a side of 1024 the dice give 0 to 1103, which becomes -40 to 1063, so some points fall
    // off the stage on either side.
    const auto along = [this](int side) -> double { return _dice.below(side + 2 * BEYOND_THE_EDGE) - BEYOND_THE_EDGE; };
    return {along(stage().stageWidth()), along(stage().stageHeight())};
}

Point Monkey::somewhereInteresting() {
    const Scene& now = scene();
    if (_dice.oneIn(5)) return anywhere();
    if (!now.isPlaying()) return now.controls.empty() ? anywhere() : centreOf(*_dice.pick(now.controls));
    if (_dice.oneIn(3)) {
        const Rect tray = now.board->hitBox();
        // The tray must be at least one pixel wide, as the dice divide by this number.
        return {tray.x + _dice.below(toInt(tray.width)), tray.centre().y};
    }
    // Each visible power-up gets a chance of one in three before a tile is picked blindly.
    for (const Tile* tile : now.tiles)
        if (isPowerup(*tile) && tile->visible() && _dice.oneIn(3)) return tile->centre();
    return _dice.pick(now.tiles)->centre();
}

void Monkey::act(const std::string& description, const std::function<void()>& action) {
    // Logged before it is done, so that the log ends with the action that brought on a failure.
    _habitat.note("> " + description);
    ++_tally.actions;
    action();
    wait(0);
}

void Monkey::press(Point point) {
    act(fmt::format("down {:.0f} {:.0f}", point.x, point.y), [&] { stage().pointerDown(point); });
}

void Monkey::move(Point point) {
    act(fmt::format("move {:.0f} {:.0f}", point.x, point.y), [&] { stage().pointerMove(point); });
}

void Monkey::release(Point point) {
    act(fmt::format("up {:.0f} {:.0f}", point.x, point.y), [&] { stage().pointerUp(point); });
}

void Monkey::click(Point point) {
    press(point);
    release(point);
}

void Monkey::clickAgain(Point point) {
    act(fmt::format("down again {:.0f} {:.0f}", point.x, point.y), [&] { stage().pointerDown(point, 2); });
    release(point);
}

void Monkey::key(uint32_t code, char32_t character) {
    act(fmt::format("key {}", code), [&] {
        stage().keyDown(code, character);
        // A character of zero stands for a key without text, such as backspace.
        if (character) stage().textInput(encodeUtf8({&character, 1}));
        stage().keyUp(code, character);
    });
}

void Monkey::wait(int frames) {
    // Whatever was taken from scene() by reference or pointer is invalid from here on. As act ends
    // in wait, that holds after each press, key or click too.
    _scene.reset();
    if (frames > 0) _habitat.host().runFrames(frames);
    _tally.frames += frames;
    _habitat.checkForErrors();
    if (Application::getInstance().hasExited()) throw AppHasExited();
}

// Builds the scene on first use after a wait and returns the same one until the next.
const Scene& Monkey::scene() {
    return _scene ? *_scene : _scene.emplace();
}

void Monkey::lookAround() {
    const Scene& now = scene();
    if (now.board) checkBoard(now);

    // The exchange stores the new sight and hands back the old one, so a sight is reported when it
    // changes, not on each look.
    if (const std::string sight = now.name(); sight != std::exchange(_lastSight, sight)) {
        _habitat.note("= " + sight + (now.notification() ? ": " + now.notification()->message() : ""));
        const ZendrillVO& game = ZendrillVO::getInstance();
        const char* kind = game.challengeMode() ? " of a challenge" : game.practiceMode ? " of practice" : "";
        see(sight + (sight == "ZDEndView" ? kind : ""));
    }
    std::string powerup;
    for (const Tile* tile : now.tiles)
        if (tile->visible() && isPowerup(*tile)) powerup = tile->className();
    // An empty name is stored too, so a power-up that vanishes and comes back is seen again.
    if (powerup != std::exchange(_lastPowerup, powerup) && !powerup.empty()) see(powerup);
}

} // namespace zd
