#pragma once

#include <string_view>

#include "foundation/colors.h"
#include "runtime/draw.h"

// The short names that every screen draws with. The draw state is global and nothing restores it, so a screen sets
// what it needs first, usually with one format() call.

namespace vorlani {

enum Font {
    FONT_HD_KOREAN = 1,
    /// Japanese and Korean.
    FONT_CJK,
    FONT_MAIN,
    FONT_SMALL,
    FONT_CAPS,
    /// The two HD fonts are six times the size of the others.
    FONT_HD,
};

/// Leaves a setting as it is.
inline constexpr int KEEP = -1;
/// From line to line of a wrapped text.
inline constexpr int LINE_STEP = 10;
/// Cells to a row of an index sheet.
inline constexpr int SHEET_COLUMNS = 9;

/// 1 stands for white.
void color(int value = WHITE);
void alpha(double value = 1);
void font(int index);
/// The font as that language sets it, which need not be the language of the game.
void font(int index, int language);
void halign(int alignment = ALIGN_CENTER);
void valign(int alignment = ALIGN_TOP);
void format(int new_color, double new_alpha = KEEP, int new_font = KEEP, int horizontal = KEEP, int vertical = KEEP);

/// Covers the view or the GUI layer, then resets the colour to white and the alpha to 1.
void fill_screen();
void fill_screen(double cover_alpha, int cover_color = KEEP);

/// The calling entity's own sprite, or another one, at that entity's position.
void paint();
void paint(Sprite sprite);
/// These two use the current alpha.
void paint(double x, double y, Sprite sprite, double frame = 0);
void paint(double x, double y, Sprite sprite, double frame, double scale);
/// Always opaque.
void paint(double x, double y, Sprite sprite, double frame, double xscale, double yscale, Color tint = WHITE,
           double angle = 0);

void paint_sprite_part(double x, double y, Sprite sprite, double frame, double left, double top, double width,
                       double height);
/// The left part of a bar; the full width is the sprite's unless given.
void paint_healthbar(double x, double y, Sprite sprite, double fraction, double frame = 0, double full_width = KEEP);

/// One cell of an index sheet, centred on (x, y), in the current alpha.
void paint_from_index(double x, double y, Sprite sheet, double index);
void paint_from_index(double x, double y, Sprite sheet, double index, double frame);
/// Both offsets from the centre use the x scale, so a mirrored cell lands one cell lower.
void paint_from_index(double x, double y, Sprite sheet, double index, double frame, double xscale, double yscale,
                      Color tint = WHITE, double opacity = 1);

/// The frames of spr_panel.
enum PanelStyle { PANEL_PLAIN, PANEL_SELECTED, PANEL_DARK, PANEL_INSET, PANEL_DISABLED, PANEL_ACCENT, PANEL_WINDOW };
/// A panel of any size from 10 x 10 up, in the current alpha. Letters keep 4 pixels from its edges, 6 in a window.
void paint_panel(Rect area, PanelStyle style = PANEL_PLAIN, double scale = 1);

/// At the calling entity's position.
void text(std::string_view words);
void text(double x, double y, std::string_view words);
/// Above 20 the number is a width to wrap at; otherwise it is a scale.
void text(double x, double y, std::string_view words, double scale_or_width);
void text(double x, double y, std::string_view words, double scale, double width);

/// A text with a one-pixel edge. It leaves the draw colour at the text's.
void outline(double x, double y, Color edge, Color face, std::string_view words, double scale = 1,
             double separation = LINE_STEP, double width = KEEP, bool diagonals = false);

/// Pixels of the GUI layer to one of the 256 x 144 picture.
double gui_scale();

// For the GUI layer: positions are multiplied by the GUI scale, sizes are not.
void gui_text(double x, double y, std::string_view words);
void gui_text(double x, double y, std::string_view words, double scale_or_width);
void gui_text(double x, double y, std::string_view words, double scale, double width);
void gui_text(double x, double y, std::string_view words, double xscale, double yscale, double width);
void gui_text_ext(double x, double y, std::string_view words, double xscale, double yscale, double width,
                  double separation);

template <class... Rest>
void gui_paint(double x, double y, Sprite sprite, Rest... rest) {
    paint(x * gui_scale(), y * gui_scale(), sprite, rest...);
}

}  // namespace vorlani
