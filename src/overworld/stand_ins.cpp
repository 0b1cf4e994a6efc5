#include "overworld/neighbours.h"

// Each of these gives way to the real one as soon as its folder defines it.

namespace vorlani {

[[gnu::weak]] void reset_menus() {}
[[gnu::weak]] void step_menus() {}
[[gnu::weak]] void draw_menus() {}
[[gnu::weak]] void draw_menu_overlays() {}
[[gnu::weak]] void open_shop() {}
[[gnu::weak]] void open_flight_map() {}
[[gnu::weak]] void TUTORIAL_OPEN() {}
[[gnu::weak]] bool TUTORIAL_NEW() { return false; }
[[gnu::weak]] bool save_row_selected() { return false; }
[[gnu::weak]] void show_pedestal_notice() {}
[[gnu::weak]] void cancel_log_off() {}
[[gnu::weak]] bool quest_log_has_title(int) { return false; }

}  // namespace vorlani
