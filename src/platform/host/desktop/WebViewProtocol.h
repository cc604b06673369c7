#pragma once

#include <string_view>

/// The lines that pass between the app and zendrill-webview, over the latter's standard input and output. Its one
/// argument is the X11 id of the app's window, and it ends when its input does.
namespace zd::WebViewProtocol {

/// "load ADDRESS"
constexpr std::string_view LOAD = "load";
/// "show X Y WIDTH HEIGHT ZOOM", in the window's pixels.
constexpr std::string_view SHOW = "show";
constexpr std::string_view HIDE = "hide";

/// The only line that goes back to the app.
constexpr std::string_view LOAD_FAILED = "failed";

} // namespace zd::WebViewProtocol
