#include "foundation/neighbours.h"

// Each of these gives way to the real one as soon as its folder defines it.

namespace vorlani {

[[gnu::weak]] bool battle_exists() { return false; }
[[gnu::weak]] bool battle_hides_touch_buttons() { return false; }

}  // namespace vorlani
