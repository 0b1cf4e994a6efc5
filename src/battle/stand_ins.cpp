#include "battle/neighbours.h"

// Each of these gives way to the real one as soon as its folder defines it.

namespace vorlani {

[[gnu::weak]] void reset_battle_party_screens() {}
[[gnu::weak]] void open_battle_party_screen() {}
[[gnu::weak]] void step_party_screen(Battle&) {}
[[gnu::weak]] void draw_party_screen(Battle&) {}
[[gnu::weak]] void step_party_info_screen(Battle&) {}
[[gnu::weak]] void draw_party_info_screen(Battle&) {}

}  // namespace vorlani
