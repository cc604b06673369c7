#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "support/ChildProcess.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace zd {

/// Plays the real `zendrill-drive` as a child process. A command that fails, or a wait that runs out, throws, which
/// ends the test. So that a test stays a test of the whole app, it fails if the program does not end cleanly.
///     Driver app({"--server", server.url()}, {{"ZENDRILL_INTEGRITY", server.integrity()}});
///     app.clickOn(Driver::art("StartBtn"));
///     app.waitFor(Driver::text("GO!"));
class Driver {
public:
    struct Node {
        std::string className;
        Rect bounds;
        std::optional<std::string> art;
        std::optional<std::string> text;

        Point centre() const { return bounds.centre(); }
    };

    /// Picks nodes out. Make one with the four functions below.
    struct Query {
        enum class Kind { ArtPrefix, Text, TextPart, Class };
        Kind kind;
        std::string value;

        bool matches(const Node& node) const;
        std::string describe() const;
    };

    static Query art(std::string prefix) { return {Query::Kind::ArtPrefix, std::move(prefix)}; }
    static Query text(std::string whole) { return {Query::Kind::Text, std::move(whole)}; }
    static Query textWith(std::string part) { return {Query::Kind::TextPart, std::move(part)}; }
    static Query ofClass(std::string name) { return {Query::Kind::Class, std::move(name)}; }

    struct Stats {
        size_t objects;
        size_t bitmapBytes;

        bool operator==(const Stats&) const = default;
    };

    /// The way to an app that takes the driver's commands.
    class Link {
    public:
        virtual ~Link() = default;

        /// None if the app has ended.
        virtual std::optional<std::string> exchange(const std::string& line) = 0;
        virtual std::string log() const = 0;
        virtual const std::string& folder() const = 0;
        /// The tree, if there is a quicker way to it than asking.
        virtual std::optional<std::vector<Node>> peek() const { return std::nullopt; }
    };

    static constexpr int PATIENCE_FRAMES = 600;

    /// See ChildProcess for the environment.
    explicit Driver(std::vector<std::string> options = {}, const Environment& environment = {});
    /// Plays an app that runs elsewhere.
    explicit Driver(std::unique_ptr<Link> link) : _link(std::move(link)) {}

    /// Sends any line and gives the answer, whether or not it is "ok".
    nlohmann::json ask(const std::string& line);

    void frames(int count);
    void down(Point point);
    void move(Point point);
    void up(Point point);
    void click(Point point);
    /// Presses, moves in steps with a frame after each, and lets go. No frame follows the release.
    void drag(Point from, Point to, int steps = 4);
    /// Negative notches turn the wheel towards the reader.
    void wheel(Point point, double notches);
    void type(const std::string& text);
    /// "back", "backspace", "enter", "tab" or "shift+tab".
    void key(const std::string& name);
    void deactivate();
    void activate();
    /// What the window's close button does. Once the app has quit after it, the driver ends.
    void close();
    Image shot();
    void shot(const std::string& file);
    Stats stats();

    /// Bottom first.
    std::vector<Node> tree();
    std::vector<Node> findAll(const Query& query);
    /// The topmost match.
    std::optional<Node> find(const Query& query);
    bool shows(const Query& query) { return find(query).has_value(); }
    /// Every text shown, bottom first.
    std::vector<std::string> texts();

    /// Runs frames, looking after every few, until there is a match; gives the topmost.
    Node waitFor(const Query& query, int maxFrames = PATIENCE_FRAMES);
    void waitUntilGone(const Query& query, int maxFrames = PATIENCE_FRAMES);
    /// Waits for a match, clicks its centre and runs one frame.
    void clickOn(const Query& query);

    /// The app's standard error so far.
    std::string log() const { return _link->log(); }
    /// Every address that the app has asked to have opened.
    const std::vector<std::string>& openedAddresses() const { return _opened; }
    /// Once the app has exited, `frames` does nothing and every other command throws.
    bool exited() const { return _exited; }
    /// A temporary folder, which also holds the app's XDG folders.
    const std::string& folder() const { return _link->folder(); }

private:
    nlohmann::json perform(const std::string& line);
    void pointer(const std::string& command, Point point);
    std::optional<Node> runUntil(const Query& query, bool shown, int maxFrames);

    std::unique_ptr<Link> _link;
    std::vector<std::string> _opened;
    bool _exited = false;
};

} // namespace zd
