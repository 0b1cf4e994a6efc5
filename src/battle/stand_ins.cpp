#include "battle/neighbours.h"

// Each of these gives way to the real one as soon as its folder defines it.

namespace vorlani {

[[gnu::weak]] void stage_player_for_battle(Point) {}
[[gnu::weak]] void stage_trainer_for_battle(Point, Point, int) {}
[[gnu::weak]] void create_monster_figure(Point, int, int) {}
[[gnu::weak]] void restyle_monster_figure(Point, int, int) {}
[[gnu::weak]] void send_trainer_home(Point) {}
[[gnu::weak]] void return_player_from_battle(Point) {}
[[gnu::weak]] void recreate_camera(Point) {}

[[gnu::weak]] void reset_battle_party_screens() {}
[[gnu::weak]] void open_battle_party_screen() {}
[[gnu::weak]] void step_party_screen(Battle&) {}
[[gnu::weak]] void draw_party_screen(Battle&) {}
[[gnu::weak]] void step_party_info_screen(Battle&) {}
[[gnu::weak]] void draw_party_info_screen(Battle&) {}

}  // namespace vorlani
