/*
 * Runs a Browser as a process of its own, steered by lines on standard input. `onInput` takes each
 * line from the GTK loop and `obey` turns it into a call; failed loads are reported on standard
 * output.
 */
#include "Browser.h"
#include "platform/host/desktop/WebViewProtocol.h"

#include <csignal>
#include <iostream>
#include <sstream>
#include <sys/prctl.h>
#include <unistd.h>

namespace zd {
namespace {

void obey(Browser& browser, const std::string& line) {
    std::istringstream words(line);
    // Keeps the point as the decimal mark of the zoom, whatever the locale.
    words.imbue(std::locale::classic());
    std::string command;
    // Skipping the space here lets `getline` take the rest of the line as the address, without its
    // line end. If nothing follows the command, `getline` fails and nothing is loaded.
    words >> command >> std::ws;
    if (command == WebViewProtocol::LOAD) {
        if (std::string address; std::getline(words, address)) browser.load(address);
    } else if (command == WebViewProtocol::SHOW) {
        GdkRectangle area{};
        // All five numbers must be read: `10 20 640 480 1.5` places a 640 by 480 area at 10, 20
        // with zoom 1.5. A line cut short changes nothing.
        if (double zoom = 1; words >> area.x >> area.y >> area.width >> area.height >> zoom) browser.show(area, zoom);
    } else if (command == WebViewProtocol::HIDE) {
        browser.hide();
    }
}

gboolean onInput(GIOChannel* input, GIOCondition, gpointer browser) {
    g_autofree char* line = nullptr;
    // WebKit's own processes end with this one.
    if (g_io_channel_read_line(input, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) std::_Exit(EXIT_SUCCESS);
    obey(*static_cast<Browser*>(browser), line);
    return G_SOURCE_CONTINUE;
}

} // namespace
} // namespace zd

int main(int argc, char** argv) {
    // The end of the input would not be noticed while the browser hangs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The app gives places in real pixels.
    setenv("GDK_SCALE", "1", 1);
    // Has to precede `gtk_init_check`, which opens the display. Browser works with X11 window ids,
    // so no other backend will do.
    gdk_set_allowed_backends("x11");

    // `strtoul` gives 0 for text that is no number, so one test covers a missing and an unreadable
    // window id.
    const unsigned long parentWindow = argc == 2 ? std::strtoul(argv[1], nullptr, 10) : 0;
    if (parentWindow == 0 || !gtk_init_check(nullptr, nullptr)) {
        std::cerr << "zendrill-webview shows web pages in Zendrill's window on an X11 display. Zendrill starts it.\n";
        return EXIT_FAILURE;
    }

    // `std::endl` flushes; in a pipe the line would otherwise wait in the buffer.
    zd::Browser browser(parentWindow, [] { std::cout << zd::WebViewProtocol::LOAD_FAILED << std::endl; });
    GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
    // Without an encoding, bytes pass through unchecked. The default, UTF-8, would turn a
    // malformed line into an error, on which `onInput` ends the process.
    g_io_channel_set_encoding(input, nullptr, nullptr);
    // Hang-ups and errors are watched too, so that `onInput` is called when the pipe closes.
    g_io_add_watch(input, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), zd::onInput, &browser);
    gtk_main();
}
