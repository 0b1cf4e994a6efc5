/*
 * Works out a creature's stats, names, uses and bond afresh from its record and the species and
 * move tables, and restores it to full.
 */
#include "data/monster.h"

#include <algorithm>
#include <numeric>

#include "data/moves.h"
#include "data/species.h"
#include "runtime/geometry.h"

namespace vorlani {

int GET_STAT(const monster_record& mon, Stat stat) {
    if (!is_species(mon.species)) return 0;
    // Integer division drops the fraction at both steps: base 50, affinity 10 and effort 43 give
    // 100 + 10 + 10 = 120 points, which at level 50 make a core of 60, so 120 health or 65 in
    // another stat.
    const int points = 2 * mondex[mon.species].base[stat] + mon.affinity[stat] + mon.effort[stat] / 4;
    const int core = points * mon.level / 100;
    return stat == STAT_MAX_HP ? core + mon.level + 10 : core + 5;
}

int shown_species(const monster_record& mon) { return std::clamp(mon.species + mon.form_offset, 0, monster_count - 1); }

std::string monster_name(const monster_record& mon) {
    if (mon.empty()) return {};
    return mon.nickname.empty() ? species_name(mon.species) : mon.nickname;
}

std::string battle_name(const monster_record& mon) {
    if (mon.empty()) return {};
    return mon.nickname.empty() ? species_name(shown_species(mon)) : mon.nickname;
}

int TOTAL_MANA(const monster_record& mon) {
    int total = 0;
    for (const MoveSlot& slot : mon.moves) {
        // The uses of an empty slot are the NONE marker and not a count.
        if (!slot.empty()) total += slot.uses;
    }
    return total;
}

int affinity_total(const monster_record& mon) { return std::accumulate(mon.affinity.begin(), mon.affinity.end(), 0); }

int bond_percent(const monster_record& mon) { return round(100.0 * affinity_total(mon) / MAX_AFFINITY_TOTAL); }

MoveSlot full_slot(int move) { return is_move(move) ? MoveSlot{move, movedex[move].uses} : MoveSlot{}; }

void heal(monster_record& mon) {
    if (mon.empty()) return;
    mon.hp = max_hp(mon);
    mon.status = STATUS_NONE;
    for (MoveSlot& slot : mon.moves) slot = full_slot(slot.move);
}

}  // namespace vorlani
