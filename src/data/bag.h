#pragma once

#include <array>

#include "data/constants.h"

namespace vorlani {

constexpr int BAG_SLOTS = 99;
/// A slot holds no more than this of its item.
constexpr int MAX_ITEM_COUNT = 99;

struct bag_slot {
    int item = NONE;
    int count = NONE;

    bool empty() const { return item == NONE; }
    bool operator==(const bag_slot&) const = default;
};

/// Slots are never moved: an emptied one stays a hole until another item is given into it.
using Bag = std::array<bag_slot, BAG_SLOTS>;

/// Adds to the item's own slot, or else takes the first empty one. A full bag takes nothing, and a full slot no more
/// than it has room for.
void inv_giveitem(int item, int count = 1);
bool inv_hasitem(int item);
/// How many the bag holds; 0 for none.
int inv_count(int item);
/// Takes one, emptying the slot with the last.
void inv_spenditem(int item);
/// Empties every slot that holds the item.
void inv_removeitem(int item);

}  // namespace vorlani
