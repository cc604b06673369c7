/*
 * Plays the game through the driver as a person would, by finding buttons, typing and dragging
 * tiles. Whatever concerns the tiles starts from a Table, a snapshot sorted into board and tray by
 * position, which must be read afresh once the screen has changed. The sign-in steps wait for the
 * screen that each leads to, while the game steps also run fixed numbers of frames for countdowns
 * and animations.
 */
#include "support/Player.h"

#include <algorithm>

namespace zd {
namespace {

constexpr int FRAMES_A_SECOND = 60;

bool isPowerup(const Driver::Node& node) {
    return node.className == "GoldTile" || node.className == "DiamondTile";
}

/// The game screen as a player sees it.
struct Table {
    struct Piece {
        Driver::Node node;
        char letter;
    };

    // Takes the mark button as its landmark, so it throws on a screen without one.
    explicit Table(const std::vector<Driver::Node>& nodes) {
        const auto markButton = std::find_if(nodes.begin(), nodes.end(),
                                             [](const Driver::Node& node) { return Player::MARK_WORD.matches(node); });
        if (markButton == nodes.end()) throw std::runtime_error("No game is showing");
        const Rect mark = markButton->bounds;
        // Just left of the mark button and level with its bottom edge, where spell() lets go of
        // each tile.
        trayEnd = {mark.x - 1, mark.bottom()};

        // Relies on the order of the nodes: a power-up's letter overlay comes after its tile, so
        // the last piece added is the one it belongs to. Art named "PowerupLetters3" gives 'A' + 3
        // - 1, which is 'C'.
        for (const Driver::Node& node : nodes) {
            if (!node.art) continue;
            // The size of "Tile" counts its terminator, so the index is 4 and "TileQ" gives 'Q'.
            // For a power-up this character only fills the place until the overlay is reached.
            if (node.className == "Tile" || isPowerup(node))
                pieces.push_back({node, node.art->at(std::size("Tile") - 1)});
            // A power-up's letter is a part of it, with a frame for each letter of the alphabet.
            if (const std::string overlay = "PowerupLetters"; node.art->starts_with(overlay))
                pieces.back().letter = static_cast<char>('A' + std::stoi(node.art->substr(overlay.size())) - 1);
        }
        // Pieces centred above the button's top edge are on the board, the rest in the tray. The
        // board keeps the order of the tree, which the search in spell() needs; the tray is sorted
        // from left to right so that it reads as a word.
        for (const Piece& piece : pieces) (piece.node.centre().y < mark.y ? board : tray).push_back(piece);
        std::sort(tray.begin(), tray.end(),
                  [](const Piece& a, const Piece& b) { return a.node.centre().x < b.node.centre().x; });
    }

    std::vector<Piece> pieces, board, tray;
    Point trayEnd;
};

std::vector<std::string> withServer(std::vector<std::string> options, const std::string& serverUrl) {
    // No server stalls here, so however busy the machine is, each answer is worth waiting for.
    options.insert(options.end(), {"--server", serverUrl, "--patience", "60"});
    return options;
}

Environment withIntegrity(Environment environment, const StandInServer& server) {
    // emplace() leaves an existing entry alone, so a test can give a value of its own, or none.
    environment.emplace("ZENDRILL_INTEGRITY", server.integrity());
    return environment;
}

} // namespace

Player::Player(const StandInServer& server, std::vector<std::string> options, Environment environment)
    : Driver(withServer(std::move(options), server.url()), withIntegrity(std::move(environment), server)) {}

Player::Player(const std::string& serverUrl, std::vector<std::string> options)
    : Driver(withServer(std::move(options), serverUrl)) {}

void Player::answer(const std::string& words, const Query& button) {
    waitFor(textWith(words));
    clickOn(button);
}

void Player::openLoginPopup() {
    settle();
    clickOn(LOGIN);
    waitFor(SUBMIT_LOGIN);
}

// Takes the name field to be the first in the tree and the password field the second, and throws
// if there are fewer. The fields are looked up again after the first has been filled.
void Player::fillInLogin(const std::string& name, const std::string& password) {
    const Query fields = ofClass("InputTextField");
    retype(findAll(fields).at(0), name);
    retype(findAll(fields).at(1), password);
}

void Player::retype(const Node& field, const std::string& text) {
    constexpr int LONGEST_ENTRY = 20;
    // Clicks near the right edge so that the old text lies before the cursor, where backspace can
    // remove it. An entry longer than LONGEST_ENTRY would keep its beginning.
    click({field.bounds.right() - 2, field.centre().y});
    for (int count = 0; count < LONGEST_ENTRY; ++count) key("backspace");
    if (!text.empty()) type(text);
}

// Does not wait for the outcome, so it also serves for a login that is refused. signIn() adds the
// wait for success.
void Player::tryToSignIn(const std::string& name, const std::string& password) {
    openLoginPopup();
    fillInLogin(name, password);
    clickOn(SUBMIT_LOGIN);
}

void Player::signIn(const std::string& name, const std::string& password) {
    tryToSignIn(name, password);
    waitFor(PLAY);
}

void Player::signOut() {
    clickOn(OPTIONS);
    clickOn(SIGN_OUT);
    answer("Are you sure you want to sign out?", YES);
    waitFor(LOGIN);
}

// The countdown is 210 frames, or 3.5 seconds. Play begins after 3.25, which leaves 15 frames to
// spare.
void Player::startGame() {
    // "3", "2" and "1" take a second each, and play starts a quarter of a second into "GO!".
    constexpr int COUNTDOWN_FRAMES = 7 * FRAMES_A_SECOND / 2;
    clickOn(START_GAME);
    frames(COUNTDOWN_FRAMES);
}

std::string Player::boardLetters() {
    std::string letters;
    for (const Table::Piece& piece : Table(tree()).board)
        if (!isPowerup(piece.node)) letters += piece.letter;
    return letters;
}

// Looks in the tray as well as on the board, and gives the first power-up in tree order.
std::optional<char> Player::powerupLetter() {
    for (const Table::Piece& piece : Table(tree()).pieces)
        if (isPowerup(piece.node)) return piece.letter;
    return std::nullopt;
}

std::vector<Driver::Node> Player::trayTiles() {
    std::vector<Node> tiles;
    for (const Table::Piece& piece : Table(tree()).tray) tiles.push_back(piece.node);
    return tiles;
}

std::string Player::trayWord() {
    std::string word;
    for (const Table::Piece& piece : Table(tree()).tray) word += piece.letter;
    return word;
}

void Player::spell(const std::string& word) {
    constexpr int TRAY_SETTLING_FRAMES = 10;
    Table table(tree());
    for (const char letter : word) {
        // A power-up comes after the plain tiles, and leaves a plain tile behind.
        const auto piece = std::find_if(table.board.rbegin(), table.board.rend(),
                                        [&](const Table::Piece& each) { return each.letter == letter; });
        if (piece == table.board.rend()) throw std::runtime_error(std::string("The board has no ") + letter);
        drag(piece->node.centre(), table.trayEnd, 2);
        // drag() runs no frame after the release, so this one lets the app deal with the drop
        // before the next tile.
        frames(1);
    }
    frames(TRAY_SETTLING_FRAMES);
}

void Player::playWord(const std::string& word) {
    constexpr int FALLING_FRAMES = 30;
    spell(word);
    clickOn(MARK_WORD);
    clickOn(CLEAR_WORD);
    frames(FALLING_FRAMES);
}

// Reads the time from the topmost text with a colon. "1:05" gives 1 * 60 + 5 = 65 seconds, since
// stoi stops at the colon, and so 3,901 frames; the extra one goes past the end.
void Player::sitOutGame() {
    const Node clock = waitFor(textWith(":"));
    const int secondsLeft = std::stoi(*clock.text) * 60 + std::stoi(clock.text->substr(clock.text->find(':') + 1));
    frames(secondsLeft * FRAMES_A_SECOND + 1);
}

void Player::waitForResults() {
    waitFor(CONTINUE);
    // Runs two more seconds, 120 frames, after the button has appeared.
    frames(2 * FRAMES_A_SECOND);
}

} // namespace zd
