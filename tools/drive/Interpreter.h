#pragma once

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
  type TEXT                       text into the focused field
  key back|backspace|enter|tab    a key
  deactivate, activate            go to the background, come back
  shot FILE.png                   draw the stage
  tree                            list the visible display objects, bottom first
  stats                           count the live display objects and bitmap bytes
)";

    explicit Interpreter(HeadlessHost& host) : _host(host) {}

    /// Answers {"ok":true,…} or {"ok":false,"error":"…"}, and never throws. The answer also has "opened" if the app
    /// asked for addresses to be opened, and "exited" once it has exited; from then on every command fails.
    std::string execute(std::string_view line);

private:
    void perform(std::string_view command, std::string_view argument, nlohmann::json& answer);

    HeadlessHost& _host;
};

} // namespace zd
