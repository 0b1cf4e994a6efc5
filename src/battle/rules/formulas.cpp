/*
 * Turns levels, stats, stages and circumstances into damage, healing, odds and rewards. Each
 * function works from its arguments and keeps no state, so calls can come in any order. The odds
 * use different scales: percent for fleeing, a fraction for protecting and catching, a plain yes
 * or no for hitting.
 */
#include "battle/rules/formulas.h"

#include <algorithm>
#include <cmath>

#include "data/battle_rules.h"
#include "data/items.h"
#include "foundation/utilities.h"
#include "runtime/geometry.h"

namespace vorlani {
namespace {

/// Around the first town, where a beginner's every throw succeeds.
constexpr int FIRST_EASY_CATCH_AREA = 2;
constexpr int LAST_EASY_CATCH_AREA = 4;

double captal_bonus(int captal, int turn) {
    switch (captal) {
        case ITEM_GOOD_CAPTAL: return 0.2;
        case ITEM_BEST_CAPTAL: return 0.35;
        case ITEM_FIRST_TURN_CAPTAL: return turn == 1 ? 0.3 : 0;
        case ITEM_HEALING_CAPTAL: return 0.1;
        case ITEM_DARK_CAPTAL: return 0.3;
        default: return 0;
    }
}

}  // namespace

int damage_of(const Blow& blow) {
    // At level 50, with power 80 and attack equal to defense, this is 22 * 80 / 50 + 2 = 37.2,
    // dealt as 38 when the multipliers are 1.
    const double base = (2.0 * blow.level / 5 + 2) * blow.power * percentage(blow.defense, blow.attack) / 50 + 2;
    return static_cast<int>(
        std::ceil(base * blow.critical * blow.effectiveness * blow.spread * blow.same_element_bonus));
}

int players_damage(int damage, int difficulty) { return round(damage * (difficulty == DIFFICULTY_HARD ? 0.85 : 1.1)); }

int healing_of(int level, int heal_power, double same_element_bonus, double spread) {
    return static_cast<int>(std::ceil((2.0 * level / 5 * heal_power * 1.5 / 50 + 2) * spread * same_element_bonus));
}

bool move_lands(int accuracy, int accuracy_stage, int evasion_stage, int roll) {
    const double staged = accuracy * stage_multiplier(accuracy_stage) / stage_multiplier(evasion_stage);
    // An accuracy of 90 lands on rolls up to 91. The lower clamp leaves even a hopeless move the
    // rolls 0 to 2.
    return roll - 1 <= std::clamp(staged, 1.0, 100.0);
}

// 0.99 at first, then 2/3, 1/3 and, from three protections on, 0.
double protect_chance(int protects) { return protects == 0 ? 0.99 : std::max(0.0, (3 - protects) / 3.0); }

int flee_chance(double hp, int maximum, bool at_least_as_fast) {
    // Health can be fractional, so it is rounded before the test for full health.
    if (round(hp) == maximum) return at_least_as_fast ? 100 : 75;
    const double health = percentage(maximum, hp);
    if (health > 0.65) return at_least_as_fast ? 80 : 50;
    return health < 0.3 ? 25 : 50;
}

double catch_value(double hp, int maximum, int captal, int turn, int area) {
    if (captal == ITEM_SURE_CAPTAL || (area >= FIRST_EASY_CATCH_AREA && area <= LAST_EASY_CATCH_AREA)) return 1;
    // Half health and a good captal give 0.3 + 0.5 + 0.2 = 1, enough for any roll.
    return 0.3 + (1 - percentage(maximum, hp)) + captal_bonus(captal, turn);
}

int experience_award(int enemy_level, bool trainer, double luck, int difficulty) {
    const double catch_up = difficulty == DIFFICULTY_HARD ? 1 : 1 + enemy_level / 80.0;
    return round(180.0 * enemy_level / 7 * (trainer ? 1.5 : 1) * luck * 1.2 * 1.4 * catch_up);
}

int shared_experience(int award, int orbs, int difficulty) {
    if (orbs < 1) return 0;
    // Two orbs share out 0.35 of the award on hard and 0.5 otherwise.
    return round((difficulty == DIFFICULTY_HARD ? 0.2 + 0.075 * orbs : 0.3 + 0.1 * orbs) * award);
}

double money_reward(int base, int badges, int difficulty) {
    if (badges < 1 || difficulty == DIFFICULTY_HARD) return base;
    return base * (1 + badges / 20.0) + badges * 100;
}

}  // namespace vorlani
