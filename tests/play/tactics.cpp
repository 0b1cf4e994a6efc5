/*
 * Rates moves by a rough score of their damage and picks from those a creature can learn by its
 * level. The choice of best moves is greedy and uses the score again for each pick, while the idle
 * move is chosen by what it lacks. Nothing is kept between calls.
 */
#include "play/tactics.h"

#include <algorithm>

#include "data/learnsets.h"
#include "data/species.h"

namespace vorlani {

double punch(const monster_record& mon, int move) {
    const move_record& row = movedex[move];
    // A score of 0 also bars the move from best_moves.
    if (row.power < 1 || row.first_turn_only) return 0;
    const species_record& own = mondex[mon.species];
    const double strength = GET_STAT(mon, row.category == CATEGORY_PHYSICAL ? STAT_ATTACK : STAT_MAGIC_ATTACK);
    const double aim = row.accuracy == NEVER_MISSES ? 1 : row.accuracy / 100.0;
    const double drawback = row.recharges || row.recoils || row.fixed_damage ? 0.4 : 1;
    return row.power * strength * aim * drawback * CHECK_STAB(own.element1, own.element2, row.element);
}

std::vector<int> best_moves(const monster_record& mon, int count) {
    std::vector<int> pool = learnable_moves(mon.species, mon.level), chosen;
    std::erase_if(pool, [&](int move) { return punch(mon, move) == 0; });
    // One chosen move of the same element halves the worth and two cut it to a fifth, as 1 + 2 * 2
    // = 5. So a strong repeat can still beat a weak newcomer.
    const auto worth = [&](int move) {
        const auto alike = std::ranges::count(chosen, movedex[move].element, [](int m) { return movedex[m].element; });
        return punch(mon, move) / static_cast<double>(1 + alike * alike);
    };
    while (!pool.empty() && std::ssize(chosen) < count) {
        const auto best = std::ranges::max_element(pool, {}, worth);
        chosen.push_back(*best);
        pool.erase(best);
    }
    return chosen;
}

int idle_move(const monster_record& mon) {
    int idlest = NONE;
    for (int move : learnable_moves(mon.species, mon.level)) {
        const move_record& row = movedex[move];
        const bool idle = row.power < 1 && row.heal_power < 1 && row.status_chance < 1 && !row.protects;
        // The most uses win, and the first of equals.
        if (idle && (idlest == NONE || row.uses > movedex[idlest].uses)) idlest = move;
    }
    return idlest;
}

}  // namespace vorlani
