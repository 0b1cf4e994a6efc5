/*
 * Pins a small sprite to the camera's lower left corner, freezes and hides it while the game is
 * paused, and removes it when its animation ends or the camera is gone.
 */
#include "frontend/save_indicator.h"

#include "data/game_state.h"
#include "foundation/neighbours.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

constexpr Sprite spr_autosave{"spr_autosave"};
constexpr double INDICATOR_DEPTH = -9;
constexpr int INDICATOR_HEIGHT = 17;

}  // namespace

AutoSave::AutoSave() {
    sprite_index = spr_autosave;
    depth = INDICATOR_DEPTH;
}

void AutoSave::end_update() {
    const std::optional<Point> center = camera_center();
    if (!center) return destroy(*this);
    x = center->x - SCREEN_WIDTH / 2;
    y = center->y + SCREEN_HEIGHT / 2 - INDICATOR_HEIGHT;
    image_speed = game.pause == PAUSE_NONE ? 1 : 0;
}

void AutoSave::on_animation_end() { destroy(*this); }

void AutoSave::draw() {
    if (game.pause == PAUSE_NONE) Entity::draw();
}

void show_save_indicator() {
    // The player's place is only a start, since end_update works out the corner.
    if (camera_center() && !exists<AutoSave>()) create<AutoSave>(game.px, game.py);
}

}  // namespace vorlani
