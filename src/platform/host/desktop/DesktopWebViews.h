#pragma once

#include "platform/host/WebViewBackend.h"

#include <vector>

namespace zd {

class HelperProcess;

/// Shows each web view through a zendrill-webview process, which puts a browser into the app's window, so that the
/// app itself needs no browser engine. Without that program, or without X11, every load fails.
class DesktopWebViews : public WebViewBackend {
public:
    /// Becomes the web views' back end. `window` is an X11 id.
    explicit DesktopWebViews(std::optional<unsigned long> window, std::string program = findProgram());
    /// Ends every process, also those of pages that are still open.
    ~DesktopWebViews() override;

    std::shared_ptr<Page> open(std::function<void()> onLoadError) override;

    /// Keeps the pages over their view ports and delivers their load errors, without waiting.
    void poll(const Matrix& stageToWindow);

private:
    class HelperPage;

    /// Beside the running program, or else where it is installed.
    static std::string findProgram();

    std::optional<unsigned long> _window;
    std::string _program;
    std::vector<std::weak_ptr<HelperPage>> _pages;
    /// Each stays until nothing is left of it, which may be later than its page.
    std::vector<std::shared_ptr<HelperProcess>> _processes;
};

} // namespace zd
