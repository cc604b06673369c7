/*
 * Holds the positions, sizes and durations of the game's screens as compile-time constants. They
 * are unscaled: the combo bar, for one, multiplies its points by scaleAmount() before use. Each
 * value is written out on its own, so moving one thing does not move its neighbours.
 */
#pragma once

namespace zd {

/// Where everything lies on the game screen, in design pixels. Speeds are durations in seconds.
struct GameLayout {
    // The board.
    static constexpr int TILES_PER_ROW = 5;
    static constexpr int NUM_ROWS = 3;
    static constexpr int TILE_WIDTH = 110;
    static constexpr int TILE_HEIGHT = 120;
    // Five tiles of 110 take 550 of this width, and three rows of 120 take 360 of the height
    // below.
    static constexpr int TILE_HOLDER_WIDTH = 600;
    static constexpr int TILE_HOLDER_HEIGHT = 400;
    static constexpr int TILE_HOLDER_X_OFFSET = 95;
    // The board ends at 130 + 400 = 530, which leaves 15 above the tray at 545.
    static constexpr int TILE_HOLDER_Y_OFFSET = 130;
    // A duration, so a larger value makes the tiles slower.
    static constexpr double TILE_TWEEN_SPEED = 0.1;

    // The tray, and the wider area in which a dropped tile joins it.
    static constexpr int WORD_HOLDER_X = 75;
    static constexpr int WORD_HOLDER_Y = 545;
    // The tray ends at 75 + 660 = 735, short of the buttons at 763.
    static constexpr int WORD_HOLDER_WIDTH = 660;
    static constexpr int WORD_HOLDER_HEIGHT = 160;
    static constexpr int TILE_HOLDER_SPACING = 10;
    static constexpr int WORD_HOLDER_HIT_X = 25;
    static constexpr int WORD_HOLDER_HIT_Y = 545;
    // Reaches from 25 to 785, which is 50 more than the tray on either side; top and height are
    // the same, so a change to the tray's should be made here too.
    static constexpr int WORD_HOLDER_HIT_WIDTH = 760;
    static constexpr int WORD_HOLDER_HIT_HEIGHT = 160;

    // The read-outs.
    static constexpr int INFO_PANEL_BACK_X = 600;
    static constexpr int INFO_PANEL_BACK_Y = 60;
    static constexpr int TEXT_TIME_X = 650;
    static constexpr int TEXT_TIME_Y = 62;
    static constexpr int TEXT_SCORE_X = 800;
    static constexpr int TEXT_SCORE_Y = 62;
    static constexpr int CLOCK_ICON_X = 610;
    static constexpr int CLOCK_ICON_Y = 65;
    static constexpr int POINT_ICON_X = 765;
    static constexpr int POINT_ICON_Y = 65;
    static constexpr int MADE_WORD_SCROLLER_X_POS = 765;
    static constexpr int MADE_WORD_SCROLLER_Y_POS = 172;
    // The list ends at 765 + 187 = 952, just before the back button at 960.
    static constexpr int MADE_WORD_SCROLLPANE_WIDTH = 187;
    static constexpr int MADE_WORD_SCROLLPANE_HEIGHT = 329;

    // The buttons.
    static constexpr int MARK_BUTTON_X = 763;
    static constexpr int MARK_BUTTON_Y = 545;
    static constexpr int CLEAR_BUTTON_X = 763;
    static constexpr int CLEAR_BUTTON_Y = 636;
    static constexpr int UI_BACK_BUTTON_X = 960;
    static constexpr int UI_BACK_BUTTON_Y = 10;

    // Inside the combo bar.
    static constexpr int COMBO_BAR_X_POS = 0;
    static constexpr int COMBO_BAR_Y_POS = 0;
    // The mask is placed apart from the bar that it uncovers, so the two must be moved together.
    static constexpr int COMBO_MASK_X_POS = 40;
    static constexpr int COMBO_MASK_Y_POS = 60;
    static constexpr int COMBO_MULTI_X_POS = 260;
    static constexpr int COMBO_MULTI_Y_POS = 77;

    // The notices.
    static constexpr int POINT_POPUP_X_POS = 0;
    static constexpr int POINT_POPUP_Y_POS = 470;
    // The time in which a notice springs up to full size; the shrinking afterwards has its own
    // time in Notices.cpp.
    static constexpr double POINT_POPUP_SPEED = 1.5;
    static constexpr int INNAP_POPUP_X_POS = 34;
    static constexpr int INNAP_POPUP_Y_POS = 675;

    // On the start screen's backing.
    static constexpr int START_BUTTON_X_POS = 267;
    static constexpr int START_BUTTON_Y_POS = 427;
    static constexpr int BACK_BUTTON_X_POS = 25;
    static constexpr int BACK_BUTTON_Y_POS = 105;
    static constexpr int NEXT_BUTTON_X_POS = 710;
    static constexpr int NEXT_BUTTON_Y_POS = 305;
    static constexpr int PREV_BUTTON_X_POS = 67;
    static constexpr int PREV_BUTTON_Y_POS = 305;
};

} // namespace zd
