#pragma once

#include "data/constants.h"
#include "runtime/entity.h"

namespace vorlani {

/// The view, centred on (x, y). It follows the player, fades into a battle, shows the area's name and gives the menus
/// their turn in each pass. The player makes one at every room start.
class Camera : public Entity {
public:
    enum Timer { TIMER_SNAP = 2, TIMER_BANNER = 4, TIMER_FOLLOW = 5 };

    double _cam_width = SCREEN_WIDTH, _cam_height = SCREEN_HEIGHT;
    /// Where a scene wants the view; NONE leaves that axis alone.
    double override_x = NONE, override_y = NONE;
    /// A glide covers one part in five times this of the way left each frame; 0 jumps.
    double cam_speed = NONE;
    bool battle_start = false;
    /// The black cover of a battle start. It begins below 0, so that the flash is seen first.
    double alph = -0.5;
    /// A white flash of this strength, from 0 to 1, which fades by itself.
    double flash = 0;

    Camera();

    /// Flashes and fades into the battle that has been set up.
    void start_battle();
    /// Shows the area's name, unless it is showing already.
    void show_area_banner();
    void jump_to(double new_x, double new_y);

    void on_create() override;
    void on_alarm(int index) override;
    void update() override;
    void draw() override;
    void draw_gui() override;

private:
    void apply_view() const;
    /// False while the zoom into a battle has the view.
    bool follow();
    void draw_area_banner() const;
    void fade_into_battle();
};

/// The camera is fading into a battle.
bool battle_starting();

}  // namespace vorlani
