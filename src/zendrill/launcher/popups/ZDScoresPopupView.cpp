/*
 * Fills a table with a column of places and a right-aligned column of scores. The table exists
 * from construction, buildStage puts it on the backing, and showScores adds both columns to it.
 */
#include "zendrill/launcher/popups/ZDScoresPopupView.h"

#include "common/ui/layout/EmptyBox.h"

#include <algorithm>

namespace zd {
namespace {

constexpr double ROW_GAP = 5;
constexpr double COLUMN_GAP = 225;

ComponentPtr numberText(int number) {
    const auto text = make<FteTextComponent>();
    text->createTextFromString(std::to_string(number));
    return text;
}

} // namespace

void ZDScoresPopupView::buildStage() {
    ZDPopupShell::buildStage();
    createCloseBtn();
    adopt(_table, backingComponent.get())->setPosition(translatePoint(40, 90, false));
}

void ZDScoresPopupView::showScores(const TopScores& scores) {
    // Scores that come after the popup has been cleared are dropped.
    if (isCleared()) return;
    const auto placeColumn = make<VBox>(ROW_GAP);
    const auto scoreColumn = make<VBox>(ROW_GAP);
    for (const int score : scores) {
        // The place is the number of rows so far plus one, so the first score gets 1 and equal
        // scores get successive places.
        placeColumn->addComponent(numberText(placeColumn->numComponentsInBox() + 1));
        const auto cell = make<HBox>(COLUMN_GAP);
        // The gap lies between components, so an empty one in front sets the score off from the
        // places.
        cell->addComponent(make<EmptyBox>(0, 0));
        // A negative score is shown as 0.
        cell->addComponent(numberText(std::max(score, 0)));
        scoreColumn->addComponent(cell);
    }
    scoreColumn->applyStyle(QLAlignment::ALIGN_RIGHT);
    _table->addComponent(placeColumn);
    _table->addComponent(scoreColumn);
}

} // namespace zd
