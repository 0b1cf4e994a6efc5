/*
 * Looks up the creature in a place, in the party or in `game.eparty`, and stores the move planned
 * for it along with the line that will announce it.
 */
#include "battle/field.h"

#include "battle/lines.h"
#include "data/battle_rules.h"
#include "data/game_state.h"
#include "data/moves.h"

namespace vorlani {

monster_record& Field::mon(Side side) const {
    return is_players(side) ? game.monsters.at(row(side)) : game.eparty.at(row(side));
}

std::string Field::name(Side side) const {
    return is_players(side) ? battle_name(mon(side)) : species_name(mon(side).species);
}

int Field::shown_species(Side side) const {
    if (is_players(side)) return vorlani::shown_species(mon(side));
    // An enemy's form is an offset added to its species: species 40 with form 2 wears picture 42.
    return mon(side).species + game.obc_enemy_form[row(side)];
}

int Field::element_species(Side side) const { return is_players(side) ? shown_species(side) : mon(side).species; }

void Field::plan_move(Side side, int move) {
    sides[side].monster_attack = move;
    sides[side].move_msg = fill_slots(ui_text(LINE_USED), {name(side), move_name(move)});
}

// Takes no mana itself; the slot is returned so that the caller can.
int Field::plan_enemy_move(Side side) {
    const EnemyChoice choice = CHOOSE_ENEMY_ATTACK(mon(side), sides[side].battle_stats);
    plan_move(side, choice.move);
    return choice.slot;
}

}  // namespace vorlani
