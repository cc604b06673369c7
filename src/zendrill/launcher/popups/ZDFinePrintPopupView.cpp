/*
 * Covers the screen with one scrolling HTML text and a close button at the top right. The button
 * is kept in _closeBtn, which is what the base's click handler compares a click with.
 */
#include "zendrill/launcher/popups/ZDFinePrintPopupView.h"

#include "common/model/LayoutConsts.h"
#include "common/tools/ColourConsts.h"
#include "common/ui/fields/HtmlTextFieldComponent.h"
#include "common/ui/lists/VerticalListComponentTablet.h"

namespace zd {
namespace {

constexpr double CLOSE_BTN_MARGIN = 10;
constexpr double SIDE_MARGIN = 20;
constexpr double TOP_MARGIN = 80;
constexpr double PANE_WIDTH = LayoutConsts::DEFAULT_X_RES - 2 * SIDE_MARGIN;
// The pane reaches down to the bottom edge: only the top margin is taken off.
constexpr double PANE_HEIGHT = LayoutConsts::DEFAULT_Y_RES - TOP_MARGIN;
/// In screen pixels, whatever the scale.
constexpr double FONT_SIZE = 20;

} // namespace

void ZDFinePrintPopupView::buildStage() {
    ZDPopupShell::buildStage();

    // There is no backing to carry it.
    _closeBtn = QLView::createButton(CLOSE_BTN, CLOSE_BTN_ART);
    alignMCToRight(*_closeBtn, CLOSE_BTN_MARGIN);
    alignMCToTop(*_closeBtn, CLOSE_BTN_MARGIN);

    const auto text = make<HtmlTextFieldComponent>();
    // The text is laid out in screen pixels, so the pane's width is multiplied by the scale. At a
    // scale of 2 the text is twice PANE_WIDTH wide, while the font stays at 20.
    text->createHtmlText(_htmlText, PANE_WIDTH * scaleAmount(), FONT_SIZE, ColourConsts::ZD_DARK_GREY);
    const auto pane = adopt(make<VerticalListComponentTablet>());
    pane->setupScrollPaneComponent(PANE_WIDTH, PANE_HEIGHT);
    pane->setPosition(translatePoint(SIDE_MARGIN, TOP_MARGIN));
    pane->addToMe(text);
}

} // namespace zd
