#pragma once

#include "common/ui/base/QLView.h"

namespace zd {

class WebView;

/// A page of the product's web site below a white bar with a close and a start-over button. It loads while hidden,
/// and keeps its page when it is closed.
class ZDWebView : public QLView {
public:
    static constexpr std::string_view ASSET_ID = "ZDWebView.";

    explicit ZDWebView(std::string address) : _address(std::move(address)) {}

    void setupMe();

    void showWebView() { setShowing(true); }
    void hideWebView() { setShowing(false); }
    /// Returns the page to its start.
    void reloadWebView();

    void enable() override;
    void disable() override;
    /// The page would cover the pause popup, so it hides until the app is resumed.
    void deactivate() override;
    void reactivate() override;
    void clearViewData() override;

private:
    void createWebView();
    void createTopBar();
    void setShowing(bool showing);
    void onButtonClick(Event& event);
    void onLoadError();

    std::string _address;
    /// Null before set-up and after clearing.
    std::shared_ptr<WebView> _webView;
    std::shared_ptr<ButtonComponent> _closeBtn;
    std::shared_ptr<ButtonComponent> _startOverBtn;
    bool _isShowing = false;
    bool _wasShowingBeforeDeactivation = false;
};

} // namespace zd
