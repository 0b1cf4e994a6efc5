/*
 * Carries out what an item does when it is used straight from the bag. use_field_item() sorts the
 * item number into a hat, a plain outfit or a single item and hands it to one helper, which
 * changes the shared game state if its conditions hold. Clothes and hats are toggles: using the
 * one being worn takes it off.
 */
#include "menus/field_items.h"

#include <algorithm>

#include "data/achievements.h"
#include "data/areas.h"
#include "data/game_state.h"
#include "foundation/sound.h"
#include "foundation/tiles.h"
#include "foundation/utilities.h"
#include "menus/menus.h"
#include "overworld/player.h"
#include "overworld/terrain.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr int QUIET_STEPS = 100;
constexpr int AREA_XELOS_CITY = 5, AREA_TENSHOU_TOWER = 57, AREA_MISTY_HOLLOW = 62, AREA_YOR_CITY = 69;

/// Rows of the player sheet. The two disguises have the girls' cut in the row after.
constexpr int LOOK_XER = 11, LOOK_PIRATE = 13, LOOK_CASINO_1 = 15, LOOK_CASINO_2 = 16;

void switch_orbs() {
    game.orbs_on = !game.orbs_on;
    sfx(game.orbs_on ? snd_select : snd_back);
}

void use_blight_crystal() {
    // A full count leaves without spending the crystal. A lower one is filled up, not added to: 40
    // becomes 100, not 140.
    if (game.blight_crystal == QUIET_STEPS) return;
    game.blight_crystal = QUIET_STEPS;
    inv_spenditem(ITEM_BLIGHT_CRYSTAL);
    sfx(snd_nom);
}

bool on_open_ground(const Player& player) {
    const auto in_the_way = [&player](CollisionBase* solid) {
        // A follower's box may overlap the player's without making the ground count as blocked.
        return solid->box().overlaps(player.box()) && !dynamic_cast<CollFollower*>(solid);
    };
    return std::ranges::none_of(all<CollisionBase>(), in_the_way) && !meeting<Cliff>(player) &&
           !tile_meeting(player, player.x, player.y, LAYER_COLLISION) &&
           !tile_meeting(player, player.x, player.y, LAYER_WATER);
}

bool hovercraft_allowed(const Player& player) {
    return current_room() == rm_worldmap && !game.surfing && !game.submarine && game.area < AREA_FIRST_REGION_BORDER &&
           !exists_in_list(game.area, AREA_XELOS_CITY, AREA_TENSHOU_TOWER, AREA_YOR_CITY) && on_open_ground(player);
}

void use_hovercraft() {
    Player* player = first<Player>();
    // The same test guards getting on and getting off, so over water the hovercraft can't be
    // switched off.
    if (!player || !hovercraft_allowed(*player)) return sfx(snd_back);
    game.hovercraft = !game.hovercraft;
    if (!game.hovercraft) player->place_follower(player->x, player->y);
    unpause();
}

void go_home() {
    Player* player = first<Player>();
    const bool trapped = exists_in_list(current_room(), rm_pirateship, rm_xers_base_02) ||
                         game.area == AREA_MISTY_HOLLOW || game.submarine;
    if (!player || trapped) return sfx(snd_back);
    // A journey home already under way is left alone, so a second use doesn't restart it or repeat
    // the sounds.
    if (player->alarm_running(Player::TIMER_GO_HOME)) return;
    sfx(snd_monster_encounter_whirlpool);
    sfx(snd_beatemup);
    player->start_going_home();
    unpause();
}

void change_clothes(int look, bool worn_already) {
    game.playable_character_temp = worn_already ? NONE : look;
    sfx(worn_already ? snd_back : snd_cute);
    if (!worn_already) UNLOCK_ACHIEMENT("outfit");
}

void wear_outfit(int look) { change_clothes(look, game.playable_character_temp == look); }

void wear_disguise(int look) {
    const bool girl = exists_in_list(game.playable_character, 1, 4, 7, 8);
    // Row 11 becomes 12 for characters 1, 4, 7 and 8. Either row counts as worn, so the disguise
    // comes off whichever cut is on.
    change_clothes(girl ? look + 1 : look, exists_in_list(game.playable_character_temp, look, look + 1));
}

void wear_hat(int hat) {
    // A different hat replaces the old one directly, without a bare head in between.
    game.head_accessory = game.head_accessory == hat ? NONE : hat;
    if (game.head_accessory != NONE) UNLOCK_ACHIEMENT("hats");
}

}  // namespace

bool is_for_creatures(int item) {
    // These are ranges of item numbers, so an item inserted between two ends joins the group
    // without a change here.
    return (item >= ITEM_HEAL_20 && item <= ITEM_HEAL_200) || (item >= ITEM_LIGHT_BERRY && item <= ITEM_GRAND_BERRY) ||
           (item >= ITEM_DARK_CONTRACT && item <= ITEM_CLEAR_DARK) || item == ITEM_LEVEL_UP || item == ITEM_LEVEL_RUSH;
}

void use_field_item(int item) {
    // Hats and plain outfits are passed on as offsets from the first of their range, so the first
    // one is number 0.
    if (item >= ITEM_FIRST_HAT && item <= ITEM_LAST_HAT) return wear_hat(item - ITEM_FIRST_HAT);
    if (item >= ITEM_FIRST_PLAIN_OUTFIT && item <= ITEM_LAST_PLAIN_OUTFIT)
        return wear_outfit(item - ITEM_FIRST_PLAIN_OUTFIT);
    switch (item) {
        case ITEM_EXP_ORB: return switch_orbs();
        case ITEM_BLIGHT_CRYSTAL: return use_blight_crystal();
        case ITEM_HOVERCRAFT: return use_hovercraft();
        case ITEM_RETURN_HOME: return go_home();
        case ITEM_XER_UNIFORM: return wear_disguise(LOOK_XER);
        case ITEM_PIRATE_OUTFIT: return wear_disguise(LOOK_PIRATE);
        case ITEM_CASINO_OUTFIT_1: return wear_outfit(LOOK_CASINO_1);
        case ITEM_CASINO_OUTFIT_2: return wear_outfit(LOOK_CASINO_2);
    }
}

}  // namespace vorlani
