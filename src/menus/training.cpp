/*
 * Holds the rules for changing a creature's effort, moves and shown form. The functions work on
 * the record they are given and keep no state.
 */
#include "menus/training.h"

#include <algorithm>
#include <numeric>

#include "data/captures.h"
#include "data/party.h"
#include "menus/item_effects.h"

namespace vorlani {
namespace {

// At level 6 two empty slots can be filled, from 7 three and from 12 all four.
constexpr int SLOT_LEVELS[MOVE_SLOTS] = {0, 0, 7, 12};

bool caught(int species) { return is_species(species) && has_caught(species); }

}  // namespace

int available_points(const monster_record& mon) {
    // Level 12 with five steps spent leaves 7.
    return mon.level - std::reduce(mon.effort.begin(), mon.effort.end()) / EFFORT_STEP;
}

void shift_effort(monster_record& mon, Stat stat, int direction) {
    // Only a raise needs a free point, so effort can be lowered even when the points are below 0.
    if (direction == 0 || (direction > 0 && available_points(mon) <= 0)) return;
    mon.effort[stat] = std::clamp(mon.effort[stat] + direction * EFFORT_STEP, 0, MAX_EFFORT);
    cap_health(mon);
}

int slot_level(int slot) { return SLOT_LEVELS[slot]; }

bool slot_is_open(const monster_record& mon, int slot) {
    // A slot that already has a move stays open below its level.
    return !mon.moves[slot].empty() || mon.level >= slot_level(slot);
}

bool learn_move(monster_record& mon, int slot, LearnedMove entry) {
    if (entry.level > mon.level || std::ranges::count(mon.moves, entry.move, &MoveSlot::move) > 0) return false;
    // Swapping moves is no way to refill them.
    const int uses_left = mon.moves[slot].uses;
    mon.moves[slot] = full_slot(entry.move);
    // With 3 uses left, a move that has 10 when full starts at 3.
    if (uses_left >= 0) mon.moves[slot].uses = std::min(uses_left, mon.moves[slot].uses);
    return true;
}

int next_form_offset(const monster_record& mon) {
    const int shown = shown_species(mon);
    // The result counts from mon.species, not from the form shown. For species 5 with 6 and 7
    // caught, repeated calls give 1, 2 and then 0, if 5 is the first of its line.
    if (mondex[shown].evolves() && caught(shown + 1)) return shown + 1 - mon.species;

    // The very first species need not have been caught.
    int earliest = mon.species;
    while (earliest == 1 || (earliest > 1 && mondex[earliest - 1].evolves() && caught(earliest - 1))) --earliest;
    return earliest - mon.species;
}

}  // namespace vorlani
