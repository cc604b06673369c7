#include "support/VirtualDisplay.h"

#include <sstream>
#include <stdexcept>

namespace zd {

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x900x24", "-nolisten", "tcp", "-noreset"}) {
    const auto number = _server.readLine();
    if (!number) throw std::runtime_error("Xvfb did not start: " + _server.errors());
    _name = ":" + *number;
}

std::string VirtualDisplay::xdotool(const std::string& arguments) const {
    std::vector<std::string> command{"xdotool"};
    std::istringstream words(arguments);
    for (std::string word; words >> word;) command.push_back(word);

    ChildProcess tool(command, {{"DISPLAY", _name}});
    std::string output;
    while (const auto line = tool.readLine()) output += *line + '\n';
    if (tool.wait() != 0) throw std::runtime_error("xdotool " + arguments + " failed: " + tool.errors());
    return output;
}

} // namespace zd
