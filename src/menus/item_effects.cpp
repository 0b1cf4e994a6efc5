/*
 * Decides whether an item would do anything for a creature, and applies it. use_item_on asks
 * item_refusal first, lets take_effect choose the change by the item's use, and ends with
 * cap_health. The helpers in between therefore add health without minding the maximum, and count
 * on the refusal to have turned away creatures they cannot handle. Affinity points are given and
 * taken at random, and mon.bond has to be brought up to date after them.
 */
#include "menus/item_effects.h"

#include <algorithm>

#include "battle/lines.h"
#include "data/game_state.h"
#include "foundation/chance.h"
#include "overworld/player.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

/// From ITEM_HEAL_20 on.
constexpr int HEAL_AMOUNTS[] = {20, 50, 80, 120, 200};

/// From ITEM_LIGHT_BERRY on: a creature of one of these elements gains twice as much.
constexpr std::array<Element, 3> BERRY_ELEMENTS[] = {
    {ELEMENT_LIGHT, ELEMENT_ELECTRIC, ELEMENT_FAIRY},  {ELEMENT_DARK, ELEMENT_GHOST, ELEMENT_POISON},
    {ELEMENT_FIRE, ELEMENT_FLYING, ELEMENT_ELECTRIC},  {ELEMENT_WATER, ELEMENT_ICE, ELEMENT_FAIRY},
    {ELEMENT_GRASS, ELEMENT_FIGHTING, ELEMENT_DRAGON},
};
constexpr int GRAND_BERRY_HELPINGS = 3;

constexpr int POINTS_PER_HELPING = 5;
constexpr int FULL_BOND = 100;
constexpr int HEALTH_WITH_LEVELS = 5;
constexpr int REBIRTH_LEVELS = 5;

// Gives a reference, so the caller changes the creature itself. Each call draws anew and may hit
// the same stat again.
int& random_affinity(monster_record& mon) { return mon.affinity[range(0, STAT_COUNT - 1)]; }

// The bond is set to 0 here rather than worked out from the points, even when every stat is filled
// to MAX_AFFINITY.
void start_over_as(monster_record& mon, int variant, int affinity) {
    mon.variant = variant;
    mon.affinity.fill(affinity);
    mon.bond = 0;
}

int berry_helpings(const monster_record& mon, int berry) {
    if (berry == ITEM_GRAND_BERRY) return GRAND_BERRY_HELPINGS;
    const auto is_own = [&](Element element) { return mondex[mon.species].has_element(element); };
    // A creature with one or with two of the berry's elements gets the same two helpings, 10
    // points at most. The berries must be numbered in the order of the table.
    return std::ranges::any_of(BERRY_ELEMENTS[berry - ITEM_LIGHT_BERRY], is_own) ? 2 : 1;
}

/// Why the item would do nothing for the creature, as lines of ui.txt.
enum Refusal : int {
    UI_FULL_HEALTH = 902,
    UI_FAINTED,
    UI_TOP_LEVEL,
    UI_FULL_BOND,
    UI_DARK_BERRY,
    UI_NOT_REBORN,
    UI_ALREADY_FOLLOWS,
    UI_NOT_DARK,
};

// The healing items must have consecutive numbers in the order of the table: ITEM_HEAL_20 + 2
// gives 80. The sum may pass the maximum until cap_health cuts it.
void restore_health(monster_record& mon, int item) { mon.hp += HEAL_AMOUNTS[item - ITEM_HEAL_20]; }

void add_levels(monster_record& mon, int levels) {
    mon.level = std::min(mon.level + levels, MAX_ITEM_LEVEL);
    // The same 5 health for one level or for several.
    mon.hp += HEALTH_WITH_LEVELS;
}

/// Every level drawn costs affinity, also one that the cap cuts off.
void rush_levels(monster_record& mon) {
    const int levels = one_of({2, 2, 3, 3, 3, 4});
    add_levels(mon, levels);
    for (int level = 0; level < levels; ++level) {
        int& points = random_affinity(mon);
        // A stat stops at 0 and the rest of the loss is dropped: 6 points less 10 leaves 0, and no
        // other stat pays the remaining 4.
        points = std::max(0, points - one_of({5, 5, 8, 8, 10, 10, 10, 10, 12, 15}));
    }
    mon.bond = bond_percent(mon);
}

// item_refusal lets only levels above REBIRTH_LEVELS through, so the lowest result is level 1,
// from level 6.
void rebirth(monster_record& mon) {
    start_over_as(mon, range(VARIANT_FIRST_REBORN, VARIANT_LAST_REBORN), 0);
    mon.level -= REBIRTH_LEVELS;
    mon.experience = 0;
}

void bind_as_companion(const monster_record& mon) {
    game.soul_bind = shown_species(mon);
    game.soul_bind_pal = mon.variant;
    // The choice is stored in game and also handed to the players that exist now, so that the
    // follower changes at once.
    for (Player* player : all<Player>()) {
        player->follower_mon = game.soul_bind;
        player->follower_mon_pal = game.soul_bind_pal;
    }
}

void take_effect(monster_record& mon, int item) {
    switch (itemdex.at(item).use) {
        case USE_HEAL: return restore_health(mon, item);
        case USE_AFFINITY:
            for (int helpings = berry_helpings(mon, item); helpings > 0; --helpings) AFFINITY_UP(mon);
            return;
        case USE_LEVEL_UP: return add_levels(mon, 1);
        case USE_LEVEL_RUSH: return rush_levels(mon);
        case USE_MAKE_DARK: return start_over_as(mon, VARIANT_DARK, MAX_AFFINITY);
        case USE_REBIRTH: return rebirth(mon);
        case USE_SOUL_BIND: return bind_as_companion(mon);
        case USE_CLEAR_DARK: return start_over_as(mon, VARIANT_NORMAL, 0);
        default: return;
    }
}

}  // namespace

int item_refusal(const monster_record& mon, int item) {
    switch (itemdex.at(item).use) {
        // Fainting is judged on rounded health, so 0.4 counts as fainted, and it is tested before
        // full health.
        case USE_HEAL: return round(mon.hp) <= 0 ? UI_FAINTED : mon.hp >= max_hp(mon) ? UI_FULL_HEALTH : NONE;
        case USE_AFFINITY: return mon.dark() ? UI_DARK_BERRY : bond_percent(mon) == FULL_BOND ? UI_FULL_BOND : NONE;
        case USE_LEVEL_UP:
        case USE_LEVEL_RUSH: return mon.level >= MAX_ITEM_LEVEL ? UI_TOP_LEVEL : NONE;
        case USE_MAKE_DARK: return NONE;
        case USE_REBIRTH: return mon.level <= REBIRTH_LEVELS || mon.bond != FULL_BOND ? UI_NOT_REBORN : NONE;
        case USE_SOUL_BIND: return shown_species(mon) == game.soul_bind ? UI_ALREADY_FOLLOWS : NONE;
        case USE_CLEAR_DARK: return mon.dark() ? NONE : UI_NOT_DARK;
        // No item of the bag that reaches the party screen has another use.
        default: return LINE_NO_EFFECT;
    }
}

ItemResult use_item_on(monster_record& mon, int item) {
    if (mon.empty()) return ItemResult::REFUSED;
    // A berry's look at the bond is kept, whether it is eaten or not.
    if (itemdex.at(item).use == USE_AFFINITY) mon.bond = bond_percent(mon);
    if (const int refusal = item_refusal(mon, item); refusal != NONE) {
        return refusal == UI_FAINTED ? ItemResult::TARGET_FAINTED : ItemResult::REFUSED;
    }
    take_effect(mon, item);
    // Healing 50 at 90 of 100 gives 140, cut to 100 here. A rebirth needs this too, as its lost
    // levels may lower the maximum.
    cap_health(mon);
    return ItemResult::USED;
}

void AFFINITY_UP(monster_record& mon) {
    // Only points that land are counted, so a full stat costs another draw. The total ends the
    // loop early: 3 below the limit, 3 points are given. MAX_AFFINITY_TOTAL must not exceed what
    // all stats can hold together, or the loop would never end.
    for (int given = 0; given < POINTS_PER_HELPING && affinity_total(mon) < MAX_AFFINITY_TOTAL;) {
        if (int& points = random_affinity(mon); points < MAX_AFFINITY) {
            ++points;
            ++given;
        }
    }
    mon.bond = bond_percent(mon);
}

void cap_health(monster_record& mon) { mon.hp = std::min<double>(mon.hp, max_hp(mon)); }

}  // namespace vorlani
