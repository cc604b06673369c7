/*
 * Plays the game as a user would: it searches the stage for art or a type, points at what it
 * finds, and steps the app frame by frame through the subclass. Time is counted in frames, so
 * waits behave alike on a real and a virtual clock. `playGame` goes from the start screen through
 * `spellAndMark`, repeated while a board is found, and back to the menu. `_draggedTo` is set only
 * during a drag, which is how `tileLag` knows of one.
 */
#include "Player.h"

#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "zendrill/module/board/TileLayer.h"
#include "zendrill/rules/Dictionary.h"

#include <cmath>
#include <map>

namespace zd {
namespace {

constexpr std::string_view MARK = "MarkBtnName";
constexpr std::string_view CLEAR = "ClearBtnName";
constexpr std::string_view CONTINUE = "ZDEndView.EndPopupContinueButtonName";

constexpr int PATIENCE_FRAMES = 10 * Clock::FRAME_RATE;
constexpr int COUNTDOWN_FRAMES = 5 * Clock::FRAME_RATE;
constexpr int FRAMES_PER_DRAG = 6;
/// A press becomes a drag once the pointer has gone a few pixels.
constexpr Point DRAG_START{0, 8};
constexpr int FRAMES_TO_FLY_HOME = 12;

using Test = std::function<bool(const DisplayObject&)>;

/// The topmost visible object that passes.
const DisplayObject* find(const Test& test, const DisplayObject& object = Stage::getInstance()) {
    // A hidden object hides all that it contains, so its children are not searched.
    if (!object.visible()) return nullptr;
    // Later children lie on top, hence the reverse order; the sprite itself lies beneath them and
    // is tested last.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (auto child = sprite->children().rbegin(); child != sprite->children().rend(); ++child)
            if (const DisplayObject* found = find(test, **child)) return found;
    return test(object) ? &object : nullptr;
}

const DisplayObject* findArt(std::string_view art) {
    return find([art](const DisplayObject& object) { return object.shownArt().value_or("").starts_with(art); });
}

const TileLayer* findBoard() {
    // The cast holds because the test passes only a TileLayer; if there is none, null stays null.
    return static_cast<const TileLayer*>(
        find([](const DisplayObject& object) { return dynamic_cast<const TileLayer*>(&object); }));
}

/// Where each letter lies, whether or not gold or diamond covers it.
std::map<char, Point> lettersOn(const TileLayer& board) {
    // Keeps one place per letter: if two tiles bear the same letter, the later one wins. The place
    // is the centre of the tile at home, so a 40 by 40 tile at 100, 60 gives 120, 80.
    std::map<char, Point> letters;
    for (const auto& child : board.children())
        if (const auto* tile = dynamic_cast<const Tile*>(child.get()); tile && tile->tileIndex)
            letters[tile->tileLetter()] = tile->origPos() + Point{tile->width(), tile->height()} / 2;
    return letters;
}

// Tries three-letter words in the order of the map, so the same board and used words give the same
// answer. Each loop covers all letters, so a word may repeat one. Nine letters make at most 729
// attempts.
std::string newWordOf(const std::map<char, Point>& letters, const std::set<std::string>& used) {
    for (const auto& first : letters)
        for (const auto& second : letters)
            for (const auto& third : letters)
                if (const std::string word{first.first, second.first, third.first};
                    !used.contains(word) && Dictionary::getInstance().isWordInDictionary(word))
                    return word;
    throw std::runtime_error("The board has no more words");
}

} // namespace

bool Player::shows(std::string_view art) {
    return findArt(art);
}

void Player::waitFor(std::string_view art) {
    // Looks before each frame, so no frame runs if the art already shows.
    for (int frame = 0; !shows(art); ++frame) {
        if (frame == PATIENCE_FRAMES) throw std::runtime_error(std::string(art) + " never showed");
        runFrame();
    }
}

// `find` does not notice that a popup covers the button, so the popup's absence is awaited
// separately.
void Player::waitForMenu() {
    waitFor(PRACTISE);
    const auto isPopup = [](const DisplayObject& object) { return object.className() == "NotificationPopupView"; };
    for (int frame = 0; find(isPopup); ++frame) {
        if (frame == PATIENCE_FRAMES) throw std::runtime_error("A popup covers the menu");
        runFrame();
    }
}

void Player::click(std::string_view art) {
    const DisplayObject* button = findArt(art);
    // A missing button is passed over, not an error: the time may run out while a word is being
    // spelled, and the buttons may go with the board.
    if (!button) return;
    const Point centre = button->globalBounds().centre();
    point(Action::Move, centre);
    point(Action::Press, centre);
    runFrame();
    point(Action::Release, centre);
}

void Player::playGame() {
    // Words may be used again in a new game, whereas `_words` counts on across games.
    _marked.clear();
    click(START);
    // The board has to be on the stage when this wait ends, or the loop below spells nothing.
    runFrames(COUNTDOWN_FRAMES);
    _isSpelling = true;
    while (findBoard()) spellAndMark();
    _isSpelling = false;
    waitFor(CONTINUE);
    // Clicks once per second of frames, for at most ten rounds, until the button is gone. If it
    // stays, `waitForMenu` decides whether to throw.
    for (int frame = 0; frame < PATIENCE_FRAMES && shows(CONTINUE); frame += Clock::FRAME_RATE) {
        runFrames(Clock::FRAME_RATE);
        click(CONTINUE);
    }
    waitForMenu();
}

std::optional<double> Player::tileLag() const {
    const TileLayer* board = findBoard();
    // A drag may be under way with no tile in hand, or the board may have gone. Otherwise a tile
    // at 103, 204 with the pointer at 100, 200 lags by 5.
    if (!_draggedTo || !board || !board->curFloatingTile()) return std::nullopt;
    return (board->curFloatingTile()->centre() - *_draggedTo).length();
}

void Player::runFrames(int count) {
    while (count-- > 0) runFrame();
}

void Player::drag(Point from, Point to) {
    point(Action::Move, from);
    point(Action::Press, from);
    point(Action::Move, from + DRAG_START);
    for (int step = 1; step <= FRAMES_PER_DRAG; ++step) {
        // The last step lands on `to`: from x 100 to 160 the pointer visits 110, 120 and so on up
        // to 160. The place is rounded to whole pixels and stored before the frame, so `tileLag`
        // compares with what the app was told.
        const Point along = from + (to - from) * step / FRAMES_PER_DRAG;
        _draggedTo = Point{std::round(along.x), std::round(along.y)};
        point(Action::Move, *_draggedTo);
        runFrame();
    }
    // Releases at the last place and clears it in one go, so the frame that follows no longer
    // counts as dragging.
    point(Action::Release, *std::exchange(_draggedTo, std::nullopt));
    runFrame();
}

void Player::spellAndMark() {
    // Letters and tray are copied out first, as the board may leave the stage during any of the
    // drags below.
    const std::map<char, Point> letters = lettersOn(*findBoard());
    const Rect tray = findBoard()->hitBox();
    // Noted before it is spelled, so that a word cut short is not tried twice.
    const std::string word = *_marked.insert(newWordOf(letters, _marked)).first;

    // A tile let go short of the tray stretches its slime, flies home and splashes.
    const Point home = letters.at(word.front());
    drag(home, {home.x + tray.width / 3, tray.y - 1});
    runFrames(FRAMES_TO_FLY_HOME);

    // Lets each letter go a tenth of the tray's width from its right end: with a tray from 100 to
    // 600, at x 550.
    for (const char letter : word) drag(letters.at(letter), {tray.right() - tray.width / 10, tray.centre().y});
    click(MARK);
    click(CLEAR);
    ++_words;
}

} // namespace zd
