/*
 * Draws the pictures of the controls and writes their labels over them, either as a full sheet or
 * as a bar at the bottom. Neither function keeps state, and both set the text format first, which
 * draw_hint() relies on to place and measure its label.
 */
#include "frontend/controls.h"

#include "foundation/localization.h"
#include "foundation/shortcuts.h"
#include "foundation/sprites.h"

namespace vorlani {
namespace {

constexpr int UI_CONTROLS = 179;
constexpr int UI_MOVE = 736, UI_CONFIRM = 737, UI_BACK = 738, UI_MENU = 739, UI_RUN = 740;

/// In the order of the picture's rows.
constexpr int SHEET_ROWS[] = {UI_MOVE, UI_CONFIRM, UI_BACK, UI_MENU, UI_RUN};
// The rows fall 35, 52, 69, 86 and 103 pixels below the origin, and have to match those in the
// picture.
constexpr int FIRST_ROW_Y = 35, ROW_STEP = 17;

constexpr int BAR_HEIGHT = 16;
constexpr Sprite spr_control_keys{"spr_control_keys"};
enum KeyFrame { KEY_FRAME_CONFIRM, KEY_FRAME_BACK };
constexpr int KEY_WIDTH = 13, HINT_GAP = 8;

/// Gives the x at which the next hint may start.
double draw_hint(double x, double y, KeyFrame key, int label_line) {
    const std::string label = ui_text(label_line);
    paint(x, y + 3, spr_control_keys, key);
    text(x + KEY_WIDTH, y + 2, label);
    // A label 30 wide drawn from x 30 gives 81: 13 for the key, 30 for the label, 8 for the gap.
    return x + KEY_WIDTH + text_width(label) + HINT_GAP;
}

}  // namespace

void draw_controls_sheet(Point origin) {
    format(WHITE, 1, FONT_MAIN, ALIGN_CENTER, ALIGN_TOP);
    paint(origin.x, origin.y, spr_setup_menu);
    text(origin.x + SCREEN_WIDTH / 2, origin.y + 7, ui_text(UI_CONTROLS));
    format(INK, KEEP, KEEP, ALIGN_LEFT);
    double y = origin.y + FIRST_ROW_Y;
    for (int line : SHEET_ROWS) {
        text(origin.x + 26, y, ui_text(line));
        y += ROW_STEP;
    }
}

void draw_control_hints(Point origin) {
    const double top = origin.y + SCREEN_HEIGHT - BAR_HEIGHT;
    format(CREAM, 1, FONT_MAIN, ALIGN_LEFT, ALIGN_TOP);
    paint(origin.x, top, spr_controls);
    // The corners are left to the touch buttons.
    draw_hint(draw_hint(origin.x + 30, top, KEY_FRAME_CONFIRM, UI_CONFIRM), top, KEY_FRAME_BACK, UI_BACK);
}

}  // namespace vorlani
