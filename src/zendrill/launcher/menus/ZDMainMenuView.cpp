/*
 * Lays out the main menu: a white backing, five buttons that each raise their own event, and the
 * player's name over the Options button. ZDMenuView::setupMe calls buildMenu after the background
 * is made, and the name is created after the button it sits on.
 */
#include "zendrill/launcher/menus/ZDMainMenuView.h"

#include "common/tools/ColourConsts.h"
#include "common/tools/StringTool.h"
#include "common/ui/layout/QLAlignment.h"
#include "common/ui/text/FteTextComponent.h"
#include "zendrill/model/ZDUserVO.h"

namespace zd {
namespace {

// The limit for truncateWord. The style's maxWidth and shortenToFit bound the width as well, since
// equally long names can differ in width.
constexpr int LONGEST_NAME = 13;
constexpr TextOptions NAME_STYLE{.fontSize = 30,
                                 .maxWidth = 210,
                                 .fontName = FontConsts::CFF_MIKADO_BOLD,
                                 .fontColour = ColourConsts::ZD_DARK_GREY,
                                 .alignment = QLAlignment::ALIGN_CENTRE_HORIZONTAL,
                                 .shortenToFit = true};

} // namespace

void ZDMainMenuView::buildMenu() {
    createStaticSprite("ZDMainMenuView.mainMenuWhiteBox", "assets.zdlauncher.MenuBacking", 317, 290);
    createMenuButton("ZDMainMenuView.playBtn", "assets.zdlauncher.PlayBtn", 334, 307, PLAY_BTN_CLICKED);
    createMenuButton("ZDMainMenuView.scoresBtn", "assets.zdlauncher.ScoresBtn", 334, 494, SCORES_BTN_CLICKED);
    createMenuButton("ZDMainMenuView.challengeBtn", "assets.zdlauncher.ChallengeBtn", 334, 423, CHALLENGE_BTN_CLICKED);
    createMenuButton("ZDMainMenuView.optionsBtn", "assets.zdlauncher.OptionsBtn", 335, 566, OPTIONS_BTN_CLICKED);
    createMenuButton("ZDMainMenuView.goToQLBtn", "assets.zdlauncher.GoToQLBtn", 335, 631, GO_TO_QL_BTN_CLICKED);
    createUserNameText();
}

// The name is read once, when the menu is built, so a later change in ZDUserVO does not reach this
// text.
void ZDMainMenuView::createUserNameText() {
    const auto name = adopt(make<FteTextComponent>());
    name->createTextFromString(StringTool::truncateWord(ZDUserVO::getInstance().userName, LONGEST_NAME), NAME_STYLE);
    // The Options button is given 335, 566, so the name starts 9 to the right of that point and 7
    // below it. Move the two together.
    name->setPosition(translatePoint(344, 573));
    // A tap on the name belongs to the Options button beneath it.
    name->setMouseEnabled(false);
    name->setMouseChildren(false);
}

} // namespace zd
