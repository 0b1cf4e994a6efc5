#pragma once

#include <array>
#include <string>

#include "data/monster.h"

// Who is fighting whom, and what holds for each of the four places. The rules work on this and know no screen.

namespace vorlani {

template <class T>
using PerSide = std::array<T, SIDE_COUNT>;

inline constexpr PerSide<Side> ALL_SIDES{SIDE_PLAYER, SIDE_ENEMY, SIDE_PLAYER_SECOND, SIDE_ENEMY_SECOND};

constexpr bool is_players(Side side) { return side % 2 == 0; }
constexpr bool is_lead(Side side) { return side < SIDE_PLAYER_SECOND; }
constexpr Side lead_of(Side side) { return is_players(side) ? SIDE_PLAYER : SIDE_ENEMY; }
constexpr Side second_of(Side side) { return is_players(side) ? SIDE_PLAYER_SECOND : SIDE_ENEMY_SECOND; }

enum SideCondition : int { CONDITION_NONE = -1, CONDITION_FLINCHED, CONDITION_RECHARGE, CONDITION_PROTECTED };

/// All of this belongs to the place, not to the creature in it: a switch changes only what it names.
struct SideState {
    /// The health on screen, which drifts toward the creature's.
    double new_health = 0;
    PerStage<int> battle_stats{};
    SideCondition condition = CONDITION_NONE;

    /// The move still to be used this round, its announcement and its target.
    int monster_attack = NONE;
    std::string move_msg;
    Side defending = SIDE_ENEMY;
    /// This round's move has been animated, and its burn or poison dealt.
    bool used_move = false;
    bool apply_status = false;

    /// 1 until the creature has acted.
    int monster_turn = 1;
    /// Actions lost to sleep, and protections in a row.
    int sleep_counter = 0;
    int protects = 0;

    bool pending() const { return monster_attack != NONE; }
};

struct Field {
    /// The rows in play, of the party and of `game.eparty`. The second ones are NONE outside double battles.
    int battler = 0, ebattler = 0, battler1 = NONE, ebattler1 = NONE;
    PerSide<SideState> sides{};
    /// Of the action under way.
    Side attacker = SIDE_PLAYER, defender = SIDE_ENEMY;
    int turn = 1;

    int row(Side side) const { return std::array{battler, ebattler, battler1, ebattler1}[side]; }
    bool in_play(Side side) const { return row(side) != NONE; }
    /// Whether that side's team has two creatures out.
    bool paired(Side side) const { return in_play(second_of(side)); }

    // These need a creature in play on the side.
    monster_record& mon(Side side) const;
    /// What battle lines call it.
    std::string name(Side side) const;
    /// Whose picture it wears.
    int shown_species(Side side) const;
    /// Whose elements it has: its form for the player's creatures, its own species for the enemy's.
    int element_species(Side side) const;

    void RESET_BATTLE_STATS(Side side) { sides[side].battle_stats = {}; }
    /// Makes the health on screen the creature's at once.
    void show_true_health(Side side) { sides[side].new_health = mon(side).hp; }
    /// Records the side's move for this round, with the line that will announce it.
    void plan_move(Side side, int move);
    /// Lets an enemy choose, and gives the slot that its mana would come from.
    int plan_enemy_move(Side side);
};

}  // namespace vorlani
