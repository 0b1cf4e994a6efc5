/*
 * Helpers for pointer tests, sprite changes, numbered index sheets and sprites drawn as a turning
 * world. For the last, depth_3d() keeps the caller's angle in range and turns the view by it,
 * while the two draw functions take an angle as given and leave it unchanged.
 */
#include "foundation/toolbox.h"

#include <cmath>
#include <numbers>
#include <string>

#include "foundation/neighbours.h"
#include "foundation/shortcuts.h"
#include "runtime/devices.h"
#include "runtime/room.h"
#include "runtime/sprite.h"

namespace vorlani {

bool point_hover(const Box& area, bool show) { return point_hover(area, mouse_position(), show); }

bool point_hover(const Box& area, Point point, bool show) {
    // Box edges are inclusive, hence the 1: a box from 0 to 9 is 10 pixels wide.
    if (show) draw_rectangle({area.left, area.top, area.right - area.left + 1, area.bottom - area.top + 1});
    return area.contains(point);
}

bool sprite(Entity& self, Sprite wanted) {
    if (self.sprite_index == wanted) return false;
    self.sprite_index = wanted;
    self.image_index = 0;
    return true;
}

// Frames count from 0, so with 4 of them this holds once image_index is above 3.
bool frame_last(const Entity& self) { return self.image_index > sprite_info(self.sprite_index).frames - 1; }

void generate_numbers() {
    constexpr int CELLS = 360, CELL_SIDE = 56, SCALE = 4;
    // Only the numbers and the sheet being drawn over should show, where the view cannot wander.
    if (TileLayer* background = tile_layer("Background")) background->tileset = {};
    remove_camera();
    format(WHITE, 1, FONT_SMALL, ALIGN_LEFT, ALIGN_TOP);
    for (int cell = 0; cell < CELLS; ++cell) {
        // Cell 10 falls in column 1 of row 1, at (56, 56), and is labelled 11.
        text(cell % SHEET_COLUMNS * CELL_SIDE, cell / SHEET_COLUMNS * CELL_SIDE, std::to_string(cell + 1), SCALE);
    }
}

void depth_3d(Entity& self, double& z) {
    // The second fmod() makes negative angles positive: -90 becomes 270.
    const double whole_turns = std::fmod(std::fmod(z, 360) + 360, 360);
    const double by_quarter[] = {-self.y, self.x, self.y, -self.x};
    // The added 45 centres each quarter on its axis: 350 gives 4, which wraps to 0 and picks -y.
    self.depth = by_quarter[static_cast<int>((whole_turns + 45) / 90) % 4];
    if (z < 0) z = 360;
    if (z > 360) z = 0;
    set_view_angle(z);
}

void draw_sprite_3d(const Entity& self, double z) {
    draw_sprite(self.sprite_index, self.image_index, self.x, self.y, {.angle = -z});
}

void draw_sprite_stacked(const Entity& self, double z, double viewer_x) {
    // Ranges from 80 to 100, reached when the viewer is half a screen or more to either side.
    const double tilt = 90 + 10 * std::clamp((viewer_x - self.x) / (SCREEN_WIDTH / 2), -1.0, 1.0);
    const double direction = (z - tilt) * std::numbers::pi / 180;
    for (int slice = 0; slice < sprite_info(self.sprite_index).frames; ++slice) {
        // Slices lie one pixel apart: with z at 0 and the viewer level, slice 5 is drawn at y - 5.
        draw_sprite(self.sprite_index, slice, self.x + slice * std::cos(direction),
                    self.y + slice * std::sin(direction));
    }
}

}  // namespace vorlani
