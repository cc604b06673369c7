/*
 * Draws chosen clips of the art library on a contact sheet and writes it as a PNG. Each clip whose
 * name fits a prefix is turned into cells, one a frame, then rasterised and added to the sheet. An
 * art error costs only its own clip, while other standard exceptions reach main and end the run
 * with a failure.
 */
#include "ContactSheet.h"

#include "platform/art/ArtLibrary.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace zd {
namespace {

using Stopwatch = std::chrono::steady_clock;

struct Options {
    std::string output;
    std::vector<std::string> prefixes;
    std::string folder;
    double scale = 1;
    std::optional<int> frame;
    bool time = false;
};

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

ContactSheet::Cell cellOf(const Clip& clip, int frame, double scale) {
    const Rect bounds = clip.bounds(frame);
    // A frame with empty bounds gets a single pixel, so that it still has a picture and a place on
    // the sheet.
    const PixelRect area =
        bounds.isEmpty() ? PixelRect{0, 0, 1, 1} : PixelRect::covering(Matrix::scaling(scale, scale).map(bounds));
    std::string subtitle = std::to_string(frame);
    for (const FrameLabel& label : clip.labels())
        if (label.frame == frame) subtitle += " " + label.name;
    // The title is what follows the last dot of the name. With no dot, rfind gives npos, adding 1
    // wraps it to 0, and the whole name is kept.
    return {clip.bitmap(frame, scale, scale, area), clip.name().substr(clip.name().rfind('.') + 1), subtitle};
}

void addClip(ContactSheet& sheet, const ArtLibrary& library, const std::string& name, const Options& options) {
    const auto start = Stopwatch::now();
    const ClipPtr clip = library.clip(name);
    std::vector<ContactSheet::Cell> cells;
    // Frames count from 1. Without --frame, value_or gives the frame itself, so each one passes; a
    // number beyond the clip's last frame leaves no cells.
    for (int frame = 1; frame <= clip->totalFrames(); ++frame)
        if (frame == options.frame.value_or(frame)) cells.push_back(cellOf(*clip, frame, options.scale));
    const double resolving = millisecondsSince(start);

    // Asking for the images here, before the sheet is drawn, lets the time of rasterising be told
    // from that of resolving.
    for (const auto& cell : cells) cell.picture->image();
    if (options.time) {
        const Rect bounds = clip->bounds();
        fmt::print("{}: {} frames, the first {:.1f} x {:.1f} at ({:.1f}, {:.1f}); {:.2f} ms to resolve, {:.1f} ms to "
                   "rasterise\n",
                   name, cells.size(), bounds.width, bounds.height, bounds.x, bounds.y, resolving,
                   millisecondsSince(start) - resolving);
    }
    // The sheet is touched last, so a clip that throws on the way leaves no part of itself behind.
    sheet.add(cells);
}

/// A clip that is at fault is reported and left out, so that one run names every fault.
int drawSheet(const Options& options) {
    const ArtLibrary library =
        options.folder.empty() ? ArtLibrary::getInstance() : ArtLibrary::fromFolder(options.folder);
    ContactSheet sheet;
    int status = EXIT_SUCCESS;
    for (const std::string& name : library.clipNames()) {
        // The added dot lets a prefix end a name: "ui.Button." fits the clip ui.Button but not
        // ui.ButtonBar, while "ui.Button" fits both.
        const auto matches = [&](const std::string& prefix) { return (name + '.').starts_with(prefix); };
        if (std::none_of(options.prefixes.begin(), options.prefixes.end(), matches)) continue;
        try {
            addClip(sheet, library, name, options);
        } catch (const ArtError& error) {
            fmt::print(stderr, "{}: {}\n", name, error.what());
            status = EXIT_FAILURE;
        }
    }
    if (sheet.empty()) throw std::runtime_error("There is nothing to draw");
    if (!sheet.draw().savePng(options.output)) throw std::runtime_error(options.output + " cannot be written");
    // The sheet has been written even if some clips failed, and the status still tells of them.
    return status;
}

} // namespace
} // namespace zd

int main(int argc, char** argv) {
    zd::Options options;
    CLI::App app("Draws a contact sheet of Zendrill's art.", "zendrill-art");
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("prefixes", options.prefixes,
                   "How the linkage names begin; a whole name and a dot is that clip alone")
        ->required();
    app.add_option("--from", options.folder, "Read the art from this folder, not from the binary");
    app.add_option("--scale", options.scale, "Pixels to a design pixel")->check(CLI::Range(0.01, 16.0));
    app.add_option("--frame", options.frame, "Draw only this frame of each clip")->check(CLI::PositiveNumber);
    app.add_flag("--time", options.time, "Print each clip's bounds, and the time that it takes");
    CLI11_PARSE(app, argc, argv);

    try {
        return zd::drawSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
