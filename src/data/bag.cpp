/*
 * Finds items by scanning the slots of game.inv; a search for NONE finds the first hole, which is
 * how a new item gets its place.
 */
#include "data/bag.h"

#include <algorithm>

#include "data/game_state.h"

namespace vorlani {
namespace {

bag_slot* slot_of(int item) {
    const auto found = std::ranges::find(game.inv, item, &bag_slot::item);
    return found == game.inv.end() ? nullptr : &*found;
}

}  // namespace

// Without the is_item test, NONE would match a hole as its own slot. Giving 10 to a slot of 95
// leaves 99, and the other 6 are lost.
void inv_giveitem(int item, int count) {
    if (!is_item(item)) return;
    if (bag_slot* own = slot_of(item)) {
        own->count = std::min(own->count + count, MAX_ITEM_COUNT);
    } else if (bag_slot* empty = slot_of(NONE)) {
        *empty = {item, std::min(count, MAX_ITEM_COUNT)};
    }
}

bool inv_hasitem(int item) { return inv_count(item) > 0; }

int inv_count(int item) {
    for (const bag_slot& slot : game.inv) {
        if (slot.item == item && slot.count > 0) return slot.count;
    }
    return 0;
}

void inv_spenditem(int item) {
    bag_slot* slot = slot_of(item);
    if (slot && --slot->count <= 0) *slot = {};
}

void inv_removeitem(int item) {
    for (bag_slot& slot : game.inv) {
        if (slot.item == item) slot = {};
    }
}

}  // namespace vorlani
