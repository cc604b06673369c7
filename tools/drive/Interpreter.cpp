/*
 * Turns a line of text into an action on the running app and answers it with a line of JSON. The
 * line is split at its first space into command and argument; perform picks the helper, which
 * reads its numbers and acts on the stage, the application or the host. Helpers report a wrong
 * argument by throwing, and execute alone catches, so a failed command still gets its answer.
 */
#include "drive/Interpreter.h"

#include "drive/StageTree.h"
#include "platform/core/Utf8.h"
#include "platform/display/Stage.h"
#include "platform/host/Application.h"
#include "startup/ReadNumber.h"

#include <nlohmann/json.hpp>

namespace zd {
namespace {

using Json = nlohmann::json;

constexpr int MOST_FRAMES = 10'000'000;
constexpr double FARTHEST_POINT = 100'000;
constexpr double MOST_NOTCHES = 1000;

/// What stands before the first space, and all that follows it.
std::pair<std::string_view, std::string_view> splitWord(std::string_view text) {
    const size_t space = text.find(' ');
    return {text.substr(0, space), space == std::string_view::npos ? "" : text.substr(space + 1)};
}

std::string_view trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

Point readPoint(std::string_view text) {
    const auto [x, y] = splitWord(text);
    // Only the first space parts the numbers, so when two stand between them Y still has one in
    // front, which trimming removes.
    return {readNumber(x, -FARTHEST_POINT, FARTHEST_POINT), readNumber(trimmed(y), -FARTHEST_POINT, FARTHEST_POINT)};
}

void click(Point point) {
    Stage& stage = Stage::getInstance();
    stage.pointerMove(point);
    stage.pointerDown(point);
    stage.pointerUp(point);
}

/// The point, and then the notches.
void turnWheel(std::string_view text) {
    if (Stage::getInstance().touchInput()) throw std::invalid_argument("a tablet has no wheel");
    // The notches are split off at the last space: "100 50 -3" gives -3, and "100 50" goes on to
    // readPoint. The argument comes here trimmed, so that space is not a trailing one.
    const size_t space = text.rfind(' ');
    if (space == std::string_view::npos) throw std::invalid_argument("expected X Y DY");
    const double notches = readNumber(text.substr(space + 1), -MOST_NOTCHES, MOST_NOTCHES);
    Stage::getInstance().wheel(readPoint(trimmed(text.substr(0, space))), notches);
}

/// Raises what a keyboard would for each character.
void type(std::string_view text) {
    Stage& stage = Stage::getInstance();
    // Decoding first makes a character of several bytes one key press and not several. Its text,
    // encoded again, comes between key down and key up.
    for (const char32_t character : decodeUtf8(text)) {
        stage.keyDown(KeyboardEvent::keyCodeOf(character), character);
        stage.textInput(encodeUtf8({&character, 1}));
        stage.keyUp(KeyboardEvent::keyCodeOf(character), character);
    }
}

void pressKey(std::string_view name) {
    if (name == "back") return Application::getInstance().pressBack();
    struct Key {
        std::string_view name;
        uint32_t code;
        bool shifted = false;
    };
    constexpr Key KEYS[] = {{"backspace", KeyboardEvent::BACKSPACE},
                            {"enter", KeyboardEvent::ENTER},
                            {"tab", KeyboardEvent::TAB},
                            {"shift+tab", KeyboardEvent::TAB, true}};
    for (const Key& key : KEYS) {
        if (name != key.name) continue;
        // A host gives a shifted Tab no character either.
        const char32_t character = key.shifted ? 0 : key.code;
        Stage::getInstance().keyDown(key.code, character, key.shifted);
        return Stage::getInstance().keyUp(key.code, character, key.shifted);
    }
    throw std::invalid_argument("expected back, backspace, enter, tab or shift+tab");
}

void saveShot(HeadlessHost& host, const std::string& file) {
    if (file.empty()) throw std::invalid_argument("expected a file name");
    if (!host.capture().savePng(file)) throw std::runtime_error("cannot write " + file);
}

Json describeNodes() {
    Json nodes = Json::array();
    for (const StageNode& node : visibleNodes()) {
        Json& entry = nodes.emplace_back();
        entry["class"] = node.className;
        entry["x"] = node.bounds.x;
        entry["y"] = node.bounds.y;
        entry["w"] = node.bounds.width;
        entry["h"] = node.bounds.height;
        if (node.art) entry["art"] = *node.art;
        if (node.text) entry["text"] = *node.text;
    }
    return nodes;
}

} // namespace

std::string Interpreter::execute(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto [command, argument] = splitWord(line);
    Json answer{{"ok", true}};
    try {
        if (Application::getInstance().hasExited()) throw std::runtime_error("the app has exited");
        // Spaces at the ends are part of what is typed, so type alone gets its argument untrimmed.
        perform(command, command == "type" ? argument : trimmed(argument), answer);
    } catch (const std::exception& error) {
        // The answer is replaced as a whole, so nothing that the command wrote before it threw is
        // left in it.
        answer = {{"ok", false}, {"error", std::string(command) + ": " + error.what()}};
    }
    // This and the next check stand after the catch, so a failed command reports them too, and the
    // command that makes the app exit can be answered with both ok and exited.
    if (const auto opened = _host.takeOpenedAddresses(); !opened.empty()) answer["opened"] = opened;
    if (Application::getInstance().hasExited()) answer["exited"] = true;
    // An indent of -1 keeps the JSON on one line. Invalid UTF-8, which an error can repeat from
    // the command, is replaced, where the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Interpreter::perform(std::string_view command, std::string_view argument, Json& answer) {
    Stage& stage = Stage::getInstance();
    if (command == "frames") return _host.runFrames(readNumber(argument, 0, MOST_FRAMES));
    if (command == "down") return stage.pointerDown(readPoint(argument));
    if (command == "move") return stage.pointerMove(readPoint(argument));
    if (command == "up") return stage.pointerUp(readPoint(argument));
    if (command == "click") return click(readPoint(argument));
    if (command == "wheel") return turnWheel(argument);
    if (command == "type") return type(argument);
    if (command == "key") return pressKey(argument);
    if (command == "shot") return saveShot(_host, std::string(argument));

    // Tells whether the command has this name, and throws if it does but something follows: "tree"
    // passes and "tree all" fails.
    const auto isBare = [&](std::string_view name) {
        if (command == name && !argument.empty()) throw std::invalid_argument("expected nothing more");
        return command == name;
    };
    if (isBare("deactivate")) return Application::getInstance().deactivate();
    if (isBare("activate")) return Application::getInstance().activate();
    if (isBare("close")) {
        // Set before the request and not cleared later, since the exit may come during the request
        // or many commands afterwards.
        _closeRequested = true;
        return Application::getInstance().requestClose();
    }
    if (isBare("tree")) {
        answer["nodes"] = describeNodes();
    } else if (isBare("stats")) {
        answer["objects"] = DisplayObject::liveCount();
        answer["bitmapBytes"] = BitmapData::liveBytes();
    } else {
        throw std::invalid_argument("unknown command");
    }
}

} // namespace zd
