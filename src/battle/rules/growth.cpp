/*
 * Changes a creature's record in place as it gains experience, gathers affinity and evolves, and
 * answers whether a level brings a move or an evolution. Callers ask evolves_at before evolve,
 * which checks nothing itself.
 */
#include "battle/rules/growth.h"

#include <algorithm>

#include "data/learnsets.h"
#include "data/party.h"
#include "foundation/chance.h"

namespace vorlani {

int gain_experience(monster_record& mon, int amount) {
    const int old_level = mon.level, old_maximum = max_hp(mon);
    mon.experience += amount;
    while (mon.level < mon_max_level && mon.experience >= exp_needed(mon.level)) {
        // Experience counts from the start of the current level, so the remainder carries over and
        // one award can bring several levels.
        mon.experience -= exp_needed(mon.level);
        ++mon.level;
    }
    if (mon.level >= mon_max_level || mon.experience < 0) mon.experience = 0;
    // Health rises by as much as the maximum did, so damage already taken stays.
    mon.hp += max_hp(mon) - old_maximum;
    return mon.level - old_level;
}

void gain_affinity(monster_record& mon, int points) {
    if (mon.dark()) return;
    while (points > 0 && affinity_total(mon) < MAX_AFFINITY_TOTAL) {
        int& affinity = mon.affinity[range(0, STAT_COUNT - 1)];
        // A full stat costs no point; another one is drawn.
        if (affinity >= MAX_AFFINITY) continue;
        ++affinity;
        --points;
    }
    mon.bond = bond_percent(mon);
}

bool learns_move_at(int species, int level) {
    if (!is_species(species)) return false;
    return std::ranges::find(movepool[species], level, &LearnedMove::level) != movepool[species].end();
}

bool evolves_at(const monster_record& mon, int level) {
    if (!is_species(mon.species)) return false;
    const species_record& species = mondex[mon.species];
    return species.evolves() && level >= species.evolution_level && !mon.dark() && is_species(mon.species + 1);
}

void evolve(monster_record& mon) {
    ++mon.species;
    mon.form_offset = 0;
    // The species has changed by now, so this caps health at the new maximum.
    mon.hp = std::min<double>(mon.hp, max_hp(mon));
    CAP_DATA(mon.species, CAPTURE_CAUGHT);
}

}  // namespace vorlani
