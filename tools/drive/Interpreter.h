#pragma once

#include "platform/host/Application.h"
#include "platform/host/headless/HeadlessHost.h"

#include <nlohmann/json_fwd.hpp>

namespace zd {

/// Carries out the driver's commands on the app that a headless host is running.
class Interpreter {
public:
    static constexpr std::string_view HELP = R"(Runs Zendrill with no display, on a virtual clock.
Reads one command a line, and answers each with one line of JSON:

  frames N                        run N frames of 1/60 s
  down|move|up|click X Y          the pointer, in stage pixels
  wheel X Y DY                    the mouse wheel over a point, DY notches (negative: towards the reader)
  type TEXT                       text into the focused field
  key NAME                        a key: back, backspace, enter, tab or shift+tab
  deactivate, activate            go to the background, come back
  close                           what the window's close button does; once the app quits, the driver ends
  shot FILE.png                   draw the stage
  tree                            list the visible display objects, bottom first
  stats                           count the live display objects and bitmap bytes
)";

    explicit Interpreter(HeadlessHost& host) : _host(host) {}

    /// Answers {"ok":true,…} or {"ok":false,"error":"…"}, and never throws. The answer also has "opened" if the app
    /// asked for addresses to be opened, and "exited" once it has exited; from then on every command fails.
    std::string execute(std::string_view line);
    /// Whether the app has quit since a `close`, at once or on its question's answer. Its window would be gone, and
    /// so the driver ends.
    bool closed() const { return _closeRequested && Application::getInstance().hasExited(); }

private:
    void perform(std::string_view command, std::string_view argument, nlohmann::json& answer);

    HeadlessHost& _host;
    bool _closeRequested = false;
};

} // namespace zd
