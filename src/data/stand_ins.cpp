#include "data/neighbours.h"

// Each of these gives way to the real one as soon as its folder defines it.

namespace vorlani {

[[gnu::weak]] Entity* player_entity() { return nullptr; }
[[gnu::weak]] bool flashback_avatar_exists() { return false; }
[[gnu::weak]] void ensure_night_overlay() {}

[[gnu::weak]] void autosave() {}
[[gnu::weak]] void load_world() {}

[[gnu::weak]] void start_area_banner() {}

[[gnu::weak]] void init_cutscenes() {}

}  // namespace vorlani
