/*
 * Shows one web page under a bar with two buttons. setupMe creates the WebView and starts its
 * load, adds the bar, hides both and enables the clicks. setShowing switches the page and the bar
 * together and records the state, which deactivate and reactivate use to hide the view and bring
 * it back.
 */
#include "zendrill/launcher/webviews/ZDWebView.h"

#include "common/tools/ColourConsts.h"
#include "common/tools/QLLogger.h"
#include "common/ui/buttons/ButtonComponent.h"
#include "platform/host/WebView.h"

namespace zd {
namespace {

constexpr Rect TOP_BAR{0, 0, 1280, 65};
// The bar ends at 65, so the page overlaps its lower edge by 5.
constexpr double PAGE_TOP = 60;
constexpr double BUTTON_MARGIN = 10;
constexpr double START_OVER_TOP = 5;

std::string titleOf(std::string_view element) {
    return std::string(ZDWebView::ASSET_ID).append(element);
}

} // namespace

void ZDWebView::setupMe() {
    if (isCleared()) return;
    createWebView();
    createTopBar();
    // Comes after the bar is made, because hiding reaches only the components that exist by then.
    hideWebView();
    enable();
}

void ZDWebView::createWebView() {
    // The WebView's rectangle is in stage pixels: at a scale of 2 the page starts at 120 and takes
    // the rest of the stage's height.
    const double top = PAGE_TOP * scaleAmount();
    _webView = make<WebView>(Rect{0, top, double(getStageWidth()), getStageHeight() - top});
    // Attached before the load starts, so that an early error is not missed.
    _webView->addEventListener(WebView::LOAD_ERROR, this, &ZDWebView::onLoadError);
    reloadWebView();
}

void ZDWebView::createTopBar() {
    const std::string barTitle = titleOf("TopWhiteBox");
    _spriteRipper->ripInitMovieClip(Clip::rectangle(TOP_BAR, ColourConsts::WHITE), barTitle);
    adopt(make<AnimatedSpriteComponent>())->setupAnimatedSpriteComponent(_spriteRipper, barTitle);

    _closeBtn = createButton(titleOf("CloseBtn"), "assets.zdlauncher.WebViewCloseBtn");
    alignMCToRight(*_closeBtn, BUTTON_MARGIN);
    alignMCToTop(*_closeBtn);

    _startOverBtn = createButton(titleOf("StartOverBtn"), "assets.zdlauncher.WebViewStartOverBtn");
    alignMCToLeft(*_startOverBtn, BUTTON_MARGIN);
    alignMCToTop(*_startOverBtn, START_OVER_TOP);
}

void ZDWebView::setShowing(bool showing) {
    // Before set-up and after clearing there is nothing to show, and the recorded state stays as
    // it is.
    if (!_webView) return;
    _isShowing = showing;
    // A show or hide cancels a pending restore, so a view hidden while the app is in the
    // background stays hidden when it is reactivated.
    _wasShowingBeforeDeactivation = false;
    _webView->setShown(showing);
    for (const ComponentPtr& component : componentsAr) component->setVisible(showing);
}

void ZDWebView::reloadWebView() {
    if (_webView) _webView->load(_address);
}

void ZDWebView::enable() {
    if (isCleared()) return;
    QLView::enable();
    addEventListener(ButtonComponent::CLICK, this, &ZDWebView::onButtonClick);
}

void ZDWebView::disable() {
    QLView::disable();
    removeEventListener(ButtonComponent::CLICK, this, &ZDWebView::onButtonClick);
}

void ZDWebView::deactivate() {
    // The app can go to the background again before the player has resumed.
    if (!_isShowing) return;
    hideWebView();
    // Must follow hideWebView, which resets this flag through setShowing.
    _wasShowingBeforeDeactivation = true;
}

void ZDWebView::reactivate() {
    // Showing the view resets the flag, so a second reactivate does nothing.
    if (_wasShowingBeforeDeactivation) showWebView();
}

void ZDWebView::clearViewData() {
    // From here on setShowing and reloadWebView find no WebView and return without effect.
    _webView.reset();
    QLView::clearViewData();
}

void ZDWebView::onButtonClick(Event& event) {
    if (event.target() == _closeBtn.get())
        hideWebView();
    else if (event.target() == _startOverBtn.get())
        reloadWebView();
    else
        QLLogger::switchNotFound(event.target()->className());
}

void ZDWebView::onLoadError() {
    QLLogger::error(QLError("Could not load " + _address + " in the WebView"));
}

} // namespace zd
