#pragma once

#include "platform/display/Geometry.h"

#include <set>
#include <string>

namespace zd {

class DisplayObject;

/// Plays the app that is running in this process, by pointer alone and far faster than any child. A wait that runs out
/// throws. A subclass supplies the frames and the pointer.
class Player {
public:
    static constexpr std::string_view PRACTISE = "ZDLoginMenuView.practiseBtn";
    static constexpr std::string_view START = "ZDStartView.StartBtn";

    virtual ~Player() = default;

    /// Whether art whose name begins so is on show.
    static bool shows(std::string_view art);
    void waitFor(std::string_view art);
    /// Waits until the login menu shows with no popup over it.
    void waitForMenu();
    /// No frame follows the release.
    void click(std::string_view art);

    /// From the start screen back to the menu, dragging and marking all the while.
    void playGame();
    /// How many words have been marked.
    int words() const { return _words; }

protected:
    enum class Action { Press, Move, Release };

    virtual void runFrame() = 0;
    virtual void point(Action action, Point point) = 0;

    /// From the end of the countdown until the time is up.
    bool isSpelling() const { return _isSpelling; }
    /// How far the carried tile's centre is from the pointer. None unless a drag is under way.
    std::optional<double> tileLag() const;

private:
    void runFrames(int count);
    void drag(Point from, Point to);
    void spellAndMark();

    std::optional<Point> _draggedTo;
    std::set<std::string> _marked;
    int _words = 0;
    bool _isSpelling = false;
};

} // namespace zd
