#pragma once

#include "platform/host/WebViewBackend.h"
#include "platform/time/Timer.h"

namespace zd {

/// A web page that the host lays over a part of the stage, above all that the app draws. It starts hidden, keeps its
/// page while hidden, and closes when destroyed.
class WebView : public EventDispatcher {
public:
    /// The page could not be fetched, or this host has nothing to show it with. It is never raised from within `load`.
    static constexpr std::string_view LOAD_ERROR = "loadError";

    explicit WebView(const Rect& viewPort);

    /// Any address but an HTTP or HTTPS one fails.
    void load(const std::string& address);
    void setShown(bool shown);

private:
    void reportLoadError();

    Rect _viewPort;
    Timer _report;
    std::shared_ptr<WebViewBackend::Page> _page;
};

} // namespace zd
