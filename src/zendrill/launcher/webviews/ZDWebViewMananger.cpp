/*
 * Holds the two registration views and passes set-up, deactivation, reactivation and clearing on
 * to both. To show one it hides both first, so switching needs no record of which was open.
 */
#include "zendrill/launcher/webviews/ZDWebViewMananger.h"

#include "zendrill/api/ZDRequestConsts.h"

namespace zd {

ZDWebViewMananger::ZDWebViewMananger()
    : _studentView(make<ZDWebView>(ZDRequestConsts::ZD_SIGNUP_STUDENT_INITIATED())),
      _adultView(make<ZDWebView>(ZDRequestConsts::ZD_SIGNUP_ADULT_INITIATED())) {}

void ZDWebViewMananger::setupMe() {
    if (isCleared()) return;
    for (ZDWebView* view : _views) {
        // Needs flashVarsVO to be set on this container before setupMe is called.
        view->setFlashVarsVO(*flashVarsVO);
        view->setupMe();
        addChild(share(view));
    }
    enable();
}

void ZDWebViewMananger::showOnly(ZDWebView& view) {
    hideAllWebViews();
    view.showWebView();
}

void ZDWebViewMananger::hideAllWebViews() {
    // Hiding also cancels a view's pending restore, so neither page returns on the next
    // reactivate.
    for (ZDWebView* view : _views) view->hideWebView();
}

void ZDWebViewMananger::deactivate() {
    for (ZDWebView* view : _views) view->deactivate();
}

void ZDWebViewMananger::reactivate() {
    // Only a view that its own deactivate has hidden comes back.
    for (ZDWebView* view : _views) view->reactivate();
}

void ZDWebViewMananger::clearViewData() {
    // The views outlive this call, as the members still own them, but showing or hiding them then
    // has no effect.
    for (ZDWebView* view : _views) view->clearViewData();
    QLView::clearViewData();
}

} // namespace zd
