/*
 * Turns each call of a test into one line of text for the app, and the JSON line that comes back
 * into a result. Commands pass through ask(), which keeps the exit flag and the opened addresses
 * current, and perform() adds a throw for an answer that is not "ok". Searches filter a fresh
 * tree, and waits alternate between such a search and a few frames. ProcessLink carries the lines
 * to a child process and checks its exit status at the end.
 */
#include "support/Driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace zd {
namespace {

/// Reading the tree costs far more than a frame does.
constexpr int FRAMES_BETWEEN_LOOKS = 3;

std::vector<std::string> commandWith(std::vector<std::string> options) {
    options.insert(options.begin(), ChildProcess::built("zendrill-drive"));
    return options;
}

// Only a missing key gives none. A key that holds anything but a string, null included, throws.
std::optional<std::string> optionalText(const nlohmann::json& node, const char* key) {
    return node.contains(key) ? std::optional(node[key].get<std::string>()) : std::nullopt;
}

// A log of 15,000 characters is cut to start at 3,000, and one shorter than the limit starts at 0.
// Without the min, the unsigned subtraction would wrap for a short log and substr would throw.
std::string tailOf(const std::string& log) {
    constexpr size_t LENGTH = 12'000;
    return "The app's log ends:\n" + log.substr(log.size() - std::min(log.size(), LENGTH));
}

// Pairs each line sent with the next line read, so the program must answer with exactly one line.
// A second one would be taken for the reply to the next command.
class ProcessLink : public Driver::Link {
public:
    ProcessLink(std::vector<std::string> command, const Environment& environment)
        : _process(std::move(command), environment) {}

    // Ends the program's input and waits for it. A bad status is recorded as a failed expectation,
    // not thrown, as this may run while another exception unwinds.
    ~ProcessLink() override {
        // A sanitizer's report, a leak's included, gives a status other than 0.
        EXPECT_EQ(_process.wait(), 0) << tailOf(_process.errors());
    }

    std::optional<std::string> exchange(const std::string& line) override {
        _process.writeLine(line);
        return _process.readLine();
    }

    std::string log() const override { return _process.errors(); }
    const std::string& folder() const override { return _process.folder(); }

private:
    ChildProcess _process;
};

} // namespace

// A node without art or text never matches a query for it, since an empty optional equals no
// string.
bool Driver::Query::matches(const Node& node) const {
    switch (kind) {
    case Kind::ArtPrefix: return node.art && node.art->starts_with(value);
    case Kind::Text: return node.text == value;
    case Kind::TextPart: return node.text && node.text->find(value) != std::string::npos;
    case Kind::Class: return node.className == value;
    }
    return false;
}

std::string Driver::Query::describe() const {
    return (kind == Kind::ArtPrefix ? "art \"" : kind == Kind::Class ? "class \"" : "text \"") + value + '"';
}

Driver::Driver(std::vector<std::string> options, const Environment& environment)
    : Driver(std::make_unique<ProcessLink>(commandWith(std::move(options)), environment)) {}

// Updates the state before anyone looks at "ok", so a failed command still reports an exit or an
// opened address. An answer without "exited" counts as false, while addresses add up over the
// driver's life.
nlohmann::json Driver::ask(const std::string& line) {
    const auto reply = _link->exchange(line);
    if (!reply) throw std::runtime_error("The driver ended without answering \"" + line + '"');
    nlohmann::json answer = nlohmann::json::parse(*reply);
    _exited = answer.value("exited", false);
    for (const std::string& address : answer.value("opened", std::vector<std::string>())) _opened.push_back(address);
    return answer;
}

nlohmann::json Driver::perform(const std::string& line) {
    nlohmann::json answer = ask(line);
    // The exception carries the whole answer, so the app's own account of the failure reaches the
    // test's output.
    if (answer.at("ok") != true) throw std::runtime_error(answer.dump());
    return answer;
}

void Driver::pointer(const std::string& command, Point point) {
    perform(command + ' ' + std::to_string(point.x) + ' ' + std::to_string(point.y));
}

void Driver::frames(int count) {
    // Doing nothing after an exit lets clickOn() press a button that quits the app and still run
    // its last frame.
    if (!_exited) perform("frames " + std::to_string(count));
}

void Driver::down(Point point) {
    pointer("down", point);
}

void Driver::move(Point point) {
    pointer("move", point);
}

void Driver::up(Point point) {
    pointer("up", point);
}

void Driver::click(Point point) {
    pointer("click", point);
}

// With x going from 0 to 40 in 4 steps, the pointer visits 10, 20, 30 and 40, so it is at the
// target before the release.
void Driver::drag(Point from, Point to, int steps) {
    move(from);
    down(from);
    frames(1);
    for (int step = 1; step <= steps; ++step) {
        move(from + (to - from) * step / steps);
        frames(1);
    }
    up(to);
}

void Driver::wheel(Point point, double notches) {
    perform("wheel " + std::to_string(point.x) + ' ' + std::to_string(point.y) + ' ' + std::to_string(notches));
}

void Driver::type(const std::string& text) {
    perform("type " + text);
}

void Driver::key(const std::string& name) {
    perform("key " + name);
}

void Driver::deactivate() {
    perform("deactivate");
}

void Driver::activate() {
    perform("activate");
}

void Driver::close() {
    perform("close");
}

void Driver::shot(const std::string& file) {
    perform("shot " + file);
}

// The app writes the file and answers before it is read here. Each call overwrites the picture of
// the last.
Image Driver::shot() {
    const std::string file = folder() + "/shot.png";
    shot(file);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return Image::decode(bytes.str(), std::numeric_limits<int>::max()).value();
}

Driver::Stats Driver::stats() {
    const nlohmann::json answer = perform("stats");
    return {answer.at("objects"), answer.at("bitmapBytes")};
}

std::vector<Driver::Node> Driver::tree() {
    // A peek sends no command, so it leaves the exit flag and the opened addresses as they were.
    if (auto nodes = _link->peek()) return std::move(*nodes);
    const nlohmann::json answer = perform("tree");
    std::vector<Node> nodes;
    for (const nlohmann::json& node : answer.at("nodes"))
        nodes.push_back({node.at("class"), Rect{node.at("x"), node.at("y"), node.at("w"), node.at("h")},
                         optionalText(node, "art"), optionalText(node, "text")});
    return nodes;
}

std::vector<Driver::Node> Driver::findAll(const Query& query) {
    std::vector<Node> nodes = tree();
    std::erase_if(nodes, [&](const Node& node) { return !query.matches(node); });
    return nodes;
}

std::optional<Driver::Node> Driver::find(const Query& query) {
    const std::vector<Node> nodes = findAll(query);
    // The tree runs from bottom to top, so the last match is the topmost.
    return nodes.empty() ? std::nullopt : std::optional(nodes.back());
}

std::vector<std::string> Driver::texts() {
    std::vector<std::string> texts;
    for (const Node& node : tree())
        if (node.text) texts.push_back(*node.text);
    return texts;
}

// Looks before it runs any frame, and once more after the last. With maxFrames at 10 it runs 3, 3,
// 3 and 1 frames and looks five times. When waiting for a node to go, success is an empty result.
std::optional<Driver::Node> Driver::runUntil(const Query& query, bool shown, int maxFrames) {
    for (int left = maxFrames;; left -= FRAMES_BETWEEN_LOOKS) {
        if (auto node = find(query); node.has_value() == shown) return node;
        if (left <= 0) break;
        frames(std::min(left, FRAMES_BETWEEN_LOOKS));
    }
    throw std::runtime_error("After " + std::to_string(maxFrames) + " frames the " + query.describe() +
                             (shown ? " has not come" : " has not gone") + ". The texts shown are " +
                             testing::PrintToString(texts()) + ". " + tailOf(log()));
}

Driver::Node Driver::waitFor(const Query& query, int maxFrames) {
    // The result always holds a node here, because runUntil() either finds a match or throws.
    return *runUntil(query, true, maxFrames);
}

void Driver::waitUntilGone(const Query& query, int maxFrames) {
    runUntil(query, false, maxFrames);
}

void Driver::clickOn(const Query& query) {
    click(waitFor(query).centre());
    frames(1);
}

} // namespace zd
