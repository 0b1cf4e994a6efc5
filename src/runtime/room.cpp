#include "runtime/room.h"

#include <cmath>

#include "runtime/canvas.h"
#include "runtime/runtime.h"
#include "runtime/sprite.h"
#include "runtime/world.h"

namespace vorlani {

Room current_room() { return runtime().world().room(); }
RoomLayout& room_layout() { return runtime().world().layout(); }
void room_goto(Room room) { runtime().world().request_room(room); }

TileLayer* tile_layer(std::string_view name) {
    for (TileLayer& layer : room_layout().layers) {
        if (layer.name == name) return &layer;
    }
    return nullptr;
}

void draw_tile_layer(const TileLayer& layer, Sprite tileset, const Look& look) {
    if (!runtime().canvas().painting()) return;
    const SpriteInfo& sheet = sprite_info(tileset);
    const int sheet_columns = sheet.width / TILE;
    if (sheet_columns == 0) return;

    const double frame = static_cast<double>(runtime().frame()) * sheet.fps / FRAMES_PER_SECOND;
    const Look tile_look{.tint = look.tint, .alpha = look.alpha};
    const Rect shown = view();
    const auto cell_of = [](double pixel) { return static_cast<int>(std::floor(pixel / TILE)); };
    for (int row = cell_of(shown.y); row <= cell_of(shown.y + shown.height); ++row) {
        for (int column = cell_of(shown.x); column <= cell_of(shown.x + shown.width); ++column) {
            const int tile = layer.at(column, row);
            if (tile == 0) continue;
            const Rect part{1.0 * (tile % sheet_columns * TILE), 1.0 * (tile / sheet_columns * TILE), TILE, TILE};
            draw_sprite_part(tileset, frame, part, column * TILE, row * TILE, tile_look);
        }
    }
}

}  // namespace vorlani
