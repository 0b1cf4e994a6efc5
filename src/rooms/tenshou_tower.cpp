// What changes before the player's eyes in Tenshou Tower and in the caves below it.
#include <algorithm>

#include "data/game_state.h"
#include "foundation/sprites.h"
#include "overworld/creatures.h"
#include "overworld/props.h"
#include "overworld/terrain.h"
#include "rooms/set_up.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

enum Stage { WHEEL_STOPPED = 26, MAGMA_FREED = 29, LAST_IN_THE_TOWER = 30 };

constexpr int VAULT_KEYS[] = {ITEM_VAULT_KEY_1, ITEM_VAULT_KEY_2, ITEM_VAULT_KEY_3, ITEM_VAULT_KEY_4};
constexpr int CAPSULE_BURST = 1;

/// Takes something away during a visit, where a map's condition would wait for the next one.
class Remover : public Entity {
public:
    Handle<Entity> target;
    bool (*due)() = nullptr;

    void update() override {
        if (target && !due()) return;
        if (target) destroy(*target);
        destroy(*this);
    }
};

void remove_once(Entity& target, bool (*due)()) {
    if (target.removed()) return;
    Remover& remover = create<Remover>(target.x, target.y);
    remover.visible = false;
    remover.target = &target;
    remover.due = due;
}

SET_UP(chained_to_the_wheel, Monster& creature) {
    creature.mon_palette = VARIANT_DARK;
    remove_once(creature, [] { return game.quest[QUEST_MAIN] >= WHEEL_STOPPED; });
}

/// The last key may be found in the tower itself, with no room entry between it and this door.
SET_UP(vault_door, PathBlocker& door) {
    remove_once(door, [] {
        return game.quest[QUEST_MAIN] <= LAST_IN_THE_TOWER &&
               std::ranges::all_of(VAULT_KEYS, [](int key) { return inv_hasitem(key); });
    });
}

SET_UP(magma_capsule, MagmaCapsule1& capsule) {
    if (game.quest[QUEST_MAIN] < MAGMA_FREED) return;
    capsule.sprite_index = spr_magma_capsule_2;
    capsule.image_index = CAPSULE_BURST;
    capsule.image_speed = 0;
}

}  // namespace
}  // namespace vorlani
