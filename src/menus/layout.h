#pragma once

#include <string>
#include <string_view>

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

/// A Latin font, or FONT_CJK in the languages that need it.
Font menu_font(Font latin = FONT_MAIN);

struct Pen {
    Color ink = INK;
    Font font = FONT_MAIN;
    HAlign align = ALIGN_LEFT;
    /// The room there is. A line that is wider is set in the small font; a paragraph wraps at it.
    double width = SCREEN_WIDTH;
};

/// One line, whose capitals are centred on `middle` in every font and language.
void put_text(double x, double middle, std::string_view words, const Pen& pen = {});
/// Wrapped lines, the first of them centred on `middle`. Gives the number of lines.
int put_paragraph(double x, double middle, std::string_view words, const Pen& pen, int line_step = LINE_STEP);
/// Wrapped lines from the top of the area down, in the small font when they would not fit otherwise.
void put_text_box(Rect area, std::string_view words, Pen pen = {});

/// Fills the screen with a pattern that drifts a little further with every call.
void draw_scrolling_backdrop(Sprite pattern, int frame = 0);

/// The dark strip along the bottom of a full-screen menu, with a line of help in it.
inline constexpr int HINT_LINE_TOP = 131;
void draw_hint_line(std::string_view words);

}  // namespace vorlani
