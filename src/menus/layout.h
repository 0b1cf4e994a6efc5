#pragma once

#include <string>
#include <string_view>

#include "foundation/button.h"
#include "foundation/shortcuts.h"

// Menus are drawn in the room, over the view. Everything here takes positions on the 256 x 144 screen instead.

namespace vorlani {

/// The view's top-left corner in the room, in a battle too.
Point screen_origin();
Rect on_screen(Rect area);

void put_sprite(double x, double y, Sprite sprite, double frame = 0, const Look& look = {});
void put_panel(Rect area, PanelStyle style = PANEL_PLAIN);
/// The gold bar under the chosen row of a list.
void put_row_bar(Rect area);
void put_rectangle(Rect area, Color fill, double opacity = 1);

/// The frames of spr_cursor_white and spr_cursor_black.
enum ArrowFrame { ARROW_UP, ARROW_DOWN, ARROW_RIGHT, ARROW_LEFT, ARROW_CHOSEN };

/// An area of the screen's last lines, less what those buttons cover while they are shown.
Rect between_touch_buttons(Rect area);

/// A Latin font, or FONT_CJK in the languages that need it.
Font menu_font(Font latin = FONT_MAIN);

struct Pen {
    Color ink = INK;
    Font font = FONT_MAIN;
    HAlign align = ALIGN_LEFT;
    /// The room there is. A line that is wider is set in the small font; a paragraph wraps at it.
    double width = SCREEN_WIDTH;
    double opacity = 1;
};

/// One line, whose capitals are centred on `middle` in every font and language.
void put_text(double x, double middle, std::string_view words, const Pen& pen = {});
/// Wrapped lines, the first of them centred on `middle`. Gives the number of lines.
int put_paragraph(double x, double middle, std::string_view words, const Pen& pen, int line_step = LINE_STEP);
/// Wrapped lines from the top of the area down, in the small font when they would not fit otherwise. Lines
/// that do not fit even then are left out.
void put_text_box(Rect area, std::string_view words, Pen pen = {});
/// The two answers on either side of `center`, with the cursor at one of them.
void put_yes_no(double center, double middle, bool yes_chosen, Color ink = INK);
/// On the tab at the top of spr_options.
void put_heading(std::string_view words);

/// In the GUI pass: darkens the whole screen and writes in the middle of it.
void draw_overlay_message(std::string_view words, double shade, double scale);

/// Fills the screen with a pattern that drifts a little further with every call.
void draw_scrolling_backdrop(Sprite pattern, int frame = 0);

inline constexpr int CONTROL_BAR_TOP = 128;

/// The dark strip along the bottom of a full-screen menu, with a line of help in it.
inline constexpr int HINT_LINE_TOP = 131;
void draw_hint_line(std::string_view words);

}  // namespace vorlani
