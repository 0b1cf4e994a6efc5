/*
 * Scales the finished game picture and puts it on the window. present_picture() refreshes the
 * measurements in `game` when the window's size no longer matches the stored one, then picks a
 * route by edition. Each route ends in show_picture(), which sets the picture area to the
 * rectangle it draws.
 */
#include "data/picture.h"

#include <algorithm>

#include "data/areas.h"
#include "data/game_state.h"
#include "foundation/edition.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

Rect whole_window() { return {0, 0, static_cast<double>(game.win_width), static_cast<double>(game.win_height)}; }

void show_picture(Rect area) {
    set_picture_area(area);
    draw_image_stretched(game_picture(), area);
}

void present_on_port() {
    if (!game.force_native_resolution) return show_picture(whole_window());
    draw_sprite_stretched(spr_border, 0, whole_window());
    show_picture({game.winx, game.winy, game.intw, game.inth});
}

void present_on_desktop() {
    // The second region's palette takes precedence over the one in `game.palette`. The row is
    // reset after drawing so that it colours nothing else.
    if (game.area >= AREA_SECOND_REGION) {
        set_palette_row(SECOND_REGION_PALETTE);
    } else if (game.palette != NONE && current_room() != rm_splash) {
        set_palette_row(game.palette);
    }
    show_picture(whole_window());
    reset_palette_row();
}

}  // namespace

void integer_scale() {
    const Size screen = window().size();
    // The smaller ratio fits both ways; the space left over is split evenly between opposite
    // sides.
    const double scale =
        std::min(static_cast<double>(screen.width) / SCREEN_WIDTH, static_cast<double>(screen.height) / SCREEN_HEIGHT);
    game.win_width = screen.width;
    game.win_height = screen.height;
    game.intw = SCREEN_WIDTH * scale;
    game.inth = SCREEN_HEIGHT * scale;
    game.winx = (screen.width - game.intw) / 2;
    game.winy = (screen.height - game.inth) / 2;
    game.scaled = true;
}

void present_picture() {
    if (window().size() != Size{game.win_width, game.win_height}) integer_scale();

    if (edition.HANDHELD_PORT) {
        present_on_port();
    } else if (edition.PC) {
        present_on_desktop();
    } else {
        show_picture(edition.MOBILE && !game.fullscreen ? fit_picture(window().size()) : whole_window());
    }
}

}  // namespace vorlani
