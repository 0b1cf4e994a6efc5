#pragma once

#include <array>
#include <string>

#include "data/constants.h"
#include "data/elements.h"
#include "data/stats.h"
#include "runtime/names.h"

namespace vorlani {

constexpr int MOVE_COUNT = 143;

enum MoveCategory : int { CATEGORY_PHYSICAL, CATEGORY_MAGICAL, CATEGORY_SUPPORT };

/// Whom a move's effect is drawn over, from `spr_over_enemy` or from `spr_over_self`.
enum EffectAnchor : int { OVER_TARGET, OVER_USER };

constexpr int NO_DAMAGE = -1;
constexpr int NEVER_MISSES = -1;

/// Chances and the accuracy are in percent.
struct move_record {
    Element element = ELEMENT_FIRE;
    MoveCategory category = CATEGORY_PHYSICAL;
    int power = NO_DAMAGE;
    int accuracy = NEVER_MISSES;
    int uses = 0;
    EffectAnchor anchor = OVER_TARGET;
    int animation = 0;  // the row of the effect sheet

    int priority = 0;
    int heal_power = 0;
    int status_chance = 0;
    Status status = STATUS_NONE;
    int flinch_chance = 0;  // counts only with `flinches`
    bool flinches = false;
    int stage_chance = 0;
    PerStage<int> user_stages{};
    PerStage<int> target_stages{};
    bool high_critical = false;
    bool protects = false;
    bool first_turn_only = false;
    bool recharges = false;  // the user loses its next action
    bool recoils = false;
    int recoil_percent = 0;  // of the user's maximum health
    bool cures = false;      // the user's status
    bool resets_stages = false;
    bool fixed_damage = false;   // the damage is the power
    bool other_defense = false;  // the target's stage of the opposite defence applies

    bool operator==(const move_record&) const = default;
};

/// Fixed during play; only init_moves_data() writes it.
extern std::array<move_record, MOVE_COUNT> movedex;

constexpr bool is_move(int id) { return id >= 0 && id < MOVE_COUNT; }

/// Restores `movedex`, then applies the player's own "movedex.ini" if there is one.
void init_moves_data();

// In the current language.
std::string move_name(int move);
std::string move_description(int move);

bool MOVE_IS_DAMAGE(int move);
/// Deals no damage, but does something.
bool MOVE_IS_UTILITY(int move);

/// The sound of an effect's hit.
Sound get_move_sound(Element element, int animation);

}  // namespace vorlani
