#include "menus/item_effects.h"

#include <algorithm>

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

int& random_affinity(monster_record& mon) { return mon.affinity[range(0, STAT_COUNT - 1)]; }

void start_over_as(monster_record& mon, int variant, int affinity) {
    mon.variant = variant;
    mon.affinity.fill(affinity);
    mon.bond = 0;
}

int berry_helpings(const monster_record& mon, int berry) {
    if (berry == ITEM_GRAND_BERRY) return GRAND_BERRY_HELPINGS;
    const auto is_own = [&](Element element) { return mondex[mon.species].has_element(element); };
    return std::ranges::any_of(BERRY_ELEMENTS[berry - ITEM_LIGHT_BERRY], is_own) ? 2 : 1;
}

bool restore_health(monster_record& mon, int item) {
    if (mon.hp >= max_hp(mon)) return false;
    mon.hp += HEAL_AMOUNTS[item - ITEM_HEAL_20];
    return true;
}

bool feed_berry(monster_record& mon, int berry) {
    mon.bond = bond_percent(mon);
    if (mon.bond == FULL_BOND || mon.dark()) return false;
    for (int helpings = berry_helpings(mon, berry); helpings > 0; --helpings) AFFINITY_UP(mon);
    return true;
}

bool add_levels(monster_record& mon, int levels) {
    if (mon.level >= MAX_ITEM_LEVEL) return false;
    mon.level = std::min(mon.level + levels, MAX_ITEM_LEVEL);
    mon.hp += HEALTH_WITH_LEVELS;
    return true;
}

/// Every level drawn costs affinity, also one that the cap cuts off.
bool rush_levels(monster_record& mon) {
    const int levels = one_of({2, 2, 3, 3, 3, 4});
    if (!add_levels(mon, levels)) return false;
    for (int level = 0; level < levels; ++level) {
        int& points = random_affinity(mon);
        points = std::max(0, points - one_of({5, 5, 8, 8, 10, 10, 10, 10, 12, 15}));
    }
    mon.bond = bond_percent(mon);
    return true;
}

bool rebirth(monster_record& mon) {
    if (mon.level <= REBIRTH_LEVELS || mon.bond != FULL_BOND) return false;
    start_over_as(mon, range(VARIANT_FIRST_REBORN, VARIANT_LAST_REBORN), 0);
    mon.level -= REBIRTH_LEVELS;
    mon.experience = 0;
    return true;
}

bool bind_as_companion(const monster_record& mon) {
    if (shown_species(mon) == game.soul_bind) return false;
    game.soul_bind = shown_species(mon);
    game.soul_bind_pal = mon.variant;
    for (Player* player : all<Player>()) {
        player->follower_mon = game.soul_bind;
        player->follower_mon_pal = game.soul_bind_pal;
    }
    return true;
}

bool clear_darkness(monster_record& mon) {
    if (!mon.dark()) return false;
    start_over_as(mon, VARIANT_NORMAL, 0);
    return true;
}

bool take_effect(monster_record& mon, int item) {
    switch (itemdex.at(item).use) {
        case USE_HEAL: return restore_health(mon, item);
        case USE_AFFINITY: return feed_berry(mon, item);
        case USE_LEVEL_UP: return add_levels(mon, 1);
        case USE_LEVEL_RUSH: return rush_levels(mon);
        case USE_MAKE_DARK: start_over_as(mon, VARIANT_DARK, MAX_AFFINITY); return true;
        case USE_REBIRTH: return rebirth(mon);
        case USE_SOUL_BIND: return bind_as_companion(mon);
        case USE_CLEAR_DARK: return clear_darkness(mon);
        default: return false;
    }
}

}  // namespace

ItemResult use_item_on(monster_record& mon, int item) {
    if (mon.empty()) return ItemResult::REFUSED;
    if (itemdex.at(item).use == USE_HEAL && round(mon.hp) <= 0) return ItemResult::TARGET_FAINTED;
    if (!take_effect(mon, item)) return ItemResult::REFUSED;
    cap_health(mon);
    return ItemResult::USED;
}

void AFFINITY_UP(monster_record& mon) {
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
