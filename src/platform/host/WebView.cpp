#include "platform/host/WebView.h"

#include <algorithm>

namespace zd {
namespace {

bool isWebAddress(const std::string& address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::none_of(address.begin(), address.end(), [](unsigned char byte) { return byte < ' '; });
}

} // namespace

WebView::WebView(const Rect& viewPort) : _viewPort(viewPort) {
    if (const auto& backend = WebViews::getInstance().backend) _page = backend->open([this] { reportLoadError(); });
}

void WebView::load(const std::string& address) {
    if (_page && isWebAddress(address))
        _page->load(address);
    else
        reportLoadError();
}

void WebView::setShown(bool shown) {
    if (_page) _page->place(shown ? std::optional(_viewPort) : std::nullopt);
}

void WebView::reportLoadError() {
    // A listener may destroy the view, so it must not run inside the back end.
    _report.startOnce(Seconds(0), [this] { dispatchEvent(Event(LOAD_ERROR)); });
}

} // namespace zd
