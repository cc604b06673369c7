/*
 * Carries out what web pages ask for by exchanging lines with helper processes. A page's `load`
 * and `place` merely note what is wanted; the next `poll` starts a process if need be, sends what
 * has changed and passes failures back. The back end owns the processes and the callers own the
 * pages, so the links to both held here are weak.
 */
#include "platform/host/desktop/DesktopWebViews.h"

#include "platform/host/desktop/HelperProcess.h"
#include "platform/host/desktop/WebViewProtocol.h"

#include <fmt/core.h>

#include <filesystem>

namespace zd {
namespace {

constexpr std::string_view PROGRAM_NAME = "zendrill-webview";
/// From the folder of the installed app.
constexpr std::string_view INSTALL_FOLDER = "../libexec/zendrill";

// With a matrix that only doubles, a view port at 10, 20 of 100 by 50 becomes x 20, y 40, width
// 200, height 100 and zoom 2. An empty view port hides the page.
std::string placingFor(const std::optional<Rect>& viewPort, const Matrix& stageToWindow) {
    if (!viewPort || viewPort->isEmpty()) return std::string(WebViewProtocol::HIDE);
    const PixelRect area = PixelRect::covering(stageToWindow.map(*viewPort));
    return fmt::format("{} {} {} {} {} {}", WebViewProtocol::SHOW, area.x, area.y, area.width, area.height,
                       stageToWindow.a);
}

} // namespace

class DesktopWebViews::HelperPage : public Page {
public:
    explicit HelperPage(std::function<void()> onLoadError) : _onLoadError(std::move(onLoadError)) {}

    ~HelperPage() override {
        if (const auto process = _process.lock()) process->stop();
    }

    void load(const std::string& address) override { _addressToLoad = address; }
    void place(std::optional<Rect> viewPort) override { _viewPort = viewPort; }

    void poll(DesktopWebViews& backend, const Matrix& stageToWindow) {
        auto process = _process.lock();
        // Taking the address out makes each request count once. Of several loads between two
        // polls, the last wins.
        if (const auto address = std::exchange(_addressToLoad, std::nullopt)) {
            if (!backend._window) return _onLoadError();
            if (!process) process = start(backend);
            process->send(fmt::format("{} {}", WebViewProtocol::LOAD, *address));
        }
        if (!process) return;

        // Sent only on a change, be it of the view port or of the window's scale.
        if (std::string placing = placingFor(_viewPort, stageToWindow); placing != _placing)
            process->send(_placing = std::move(placing));
        for (const std::string& line : process->exchange())
            if (line == WebViewProtocol::LOAD_FAILED) _onLoadError();
        if (process->isRunning()) return;
        // The next load starts another.
        _process.reset();
        // A process that could not be started ends up here too, in the same poll, since it counts
        // as stopped.
        _onLoadError();
    }

private:
    std::shared_ptr<HelperProcess> start(DesktopWebViews& backend) {
        const auto process = std::make_shared<HelperProcess>(backend._program, std::to_string(*backend._window));
        backend._processes.push_back(process);
        _process = process;
        // A new process counts as hidden, so a page that should be visible is sent its place again
        // after a restart.
        _placing = WebViewProtocol::HIDE;
        return process;
    }

    std::function<void()> _onLoadError;
    std::weak_ptr<HelperProcess> _process;
    std::optional<std::string> _addressToLoad;
    std::optional<Rect> _viewPort;
    /// What the process was last told.
    std::string _placing;
};

DesktopWebViews::DesktopWebViews(std::optional<unsigned long> window, std::string program)
    : _window(window), _program(std::move(program)) {
    // A WebView asks for its page when it is constructed, so one made before this has none.
    WebViews::getInstance().backend = this;
}

DesktopWebViews::~DesktopWebViews() = default;

std::string DesktopWebViews::findProgram() {
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return {};
    // For a program in /opt/app/bin this tries that folder first, then
    // /opt/app/bin/../libexec/zendrill, which is returned unchecked.
    const auto beside = folder / PROGRAM_NAME;
    return std::filesystem::exists(beside, error) ? beside : folder / INSTALL_FOLDER / PROGRAM_NAME;
}

std::shared_ptr<WebViewBackend::Page> DesktopWebViews::open(std::function<void()> onLoadError) {
    const auto page = std::make_shared<HelperPage>(std::move(onLoadError));
    _pages.push_back(page);
    return page;
}

void DesktopWebViews::poll(const Matrix& stageToWindow) {
    std::erase_if(_pages, [](const auto& page) { return page.expired(); });
    // The callbacks run inside this loop, so they must neither open nor destroy pages. WebView
    // keeps to that by reporting through a timer.
    for (const auto& page : _pages) page.lock()->poll(*this, stageToWindow);
    std::erase_if(_processes, [](const auto& process) { return process->reap(); });
}

} // namespace zd
