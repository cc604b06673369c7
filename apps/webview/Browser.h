#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

namespace zd {

/// A WebKit view inside another program's X11 window, hidden at first. Its pages run in WebKit's sandbox and leave
/// nothing on the disk. It lasts as long as the process.
class Browser {
public:
    Browser(unsigned long parentWindow, std::function<void()> onLoadError);
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    void load(const std::string& address);
    /// `area` is in the parent's pixels.
    void show(const GdkRectangle& area, double zoom);
    void hide();

private:
    static gboolean onLoadFailed(Browser* browser, WebKitLoadEvent, const char* address, const GError* error);
    static void onPageCrashed(Browser* browser);
    static gboolean onButtonPress(Browser* browser, const GdkEventButton* event);

    std::function<void()> _onLoadError;
    GtkWidget* _window;
    WebKitWebView* _view;
};

} // namespace zd
