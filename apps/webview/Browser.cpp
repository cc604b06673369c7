#include "Browser.h"

#include <gdk/gdkx.h>

namespace zd {
namespace {

WebKitWebView* createView() {
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    const auto refuse = +[](WebKitWebContext*, WebKitDownload* download) { webkit_download_cancel(download); };
    g_signal_connect(context, "download-started", G_CALLBACK(refuse), nullptr);
    return WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
}

Window idOf(GtkWidget* window) {
    return gdk_x11_window_get_xid(gtk_widget_get_window(window));
}

} // namespace

// The window manager leaves a popup alone, so it can be moved into the parent.
Browser::Browser(unsigned long parentWindow, std::function<void()> onLoadError)
    : _onLoadError(std::move(onLoadError)), _window(gtk_window_new(GTK_WINDOW_POPUP)), _view(createView()) {
    g_signal_connect_swapped(_view, "load-failed", G_CALLBACK(onLoadFailed), this);
    g_signal_connect_swapped(_view, "web-process-terminated", G_CALLBACK(onPageCrashed), this);
    g_signal_connect_swapped(_view, "button-press-event", G_CALLBACK(onButtonPress), this);
    g_signal_connect(_view, "context-menu", G_CALLBACK(gtk_true), nullptr);

    gtk_container_add(GTK_CONTAINER(_window), GTK_WIDGET(_view));
    gtk_widget_show(GTK_WIDGET(_view));
    gtk_widget_realize(_window);
    XReparentWindow(gdk_x11_get_default_xdisplay(), idOf(_window), parentWindow, 0, 0);
}

void Browser::load(const std::string& address) {
    webkit_web_view_load_uri(_view, address.c_str());
}

void Browser::show(const GdkRectangle& area, double zoom) {
    webkit_web_view_set_zoom_level(_view, zoom);
    gtk_window_move(GTK_WINDOW(_window), area.x, area.y);
    gtk_window_resize(GTK_WINDOW(_window), area.width, area.height);
    gtk_widget_show(_window);
}

void Browser::hide() {
    gtk_widget_hide(_window);
}

gboolean Browser::onLoadFailed(Browser* browser, WebKitLoadEvent, const char*, const GError* error) {
    // A load is cancelled when another takes its place.
    if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) browser->_onLoadError();
    // The page stays as it was, with no error page in its place.
    return GDK_EVENT_STOP;
}

void Browser::onPageCrashed(Browser* browser) {
    browser->_onLoadError();
}

gboolean Browser::onButtonPress(Browser* browser, const GdkEventButton* event) {
    // No window manager gives this window the keyboard. It goes back to the parent when the window is hidden, which may
    // have happened since the press.
    gdk_x11_display_error_trap_push(gdk_display_get_default());
    XSetInputFocus(gdk_x11_get_default_xdisplay(), idOf(browser->_window), RevertToParent, event->time);
    gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default());
    return GDK_EVENT_PROPAGATE;
}

} // namespace zd
