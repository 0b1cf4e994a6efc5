/*
 * Gives every item its id and defines the record that says where it is kept, what using it does
 * and what it costs. Other code names an item by its id and finds the rest in `itemdex` at that
 * index, so the enum, the table and ITEM_COUNT have to change together.
 */
#pragma once

#include <array>
#include <string>

#include "data/constants.h"

namespace vorlani {

/// The names that the player sees are in items.txt.
enum Item : int {
    // The values are written out because each is a row number in `itemdex`; moving one without its
    // row would give the item another one's texts, pocket and price.
    ITEM_CAPTAL = 0,
    ITEM_GOOD_CAPTAL = 1,
    ITEM_BEST_CAPTAL = 2,
    ITEM_FIRST_TURN_CAPTAL = 3,
    ITEM_HEALING_CAPTAL = 4,
    ITEM_SURE_CAPTAL = 5,
    ITEM_DEVICE = 6,
    ITEM_HATCHET = 7,
    ITEM_SURFBOARD = 8,
    ITEM_ROCK_MALLET = 9,
    ITEM_COLD_LANTERN = 10,  // traded for the next
    ITEM_HAGSTONE = 11,      // opens the portals and wakes the wild creatures of the peaks
    ITEM_ROD = 12,
    ITEM_EXP_ORB = 13,
    ITEM_HEAL_20 = 14,
    ITEM_HEAL_50 = 15,
    ITEM_HEAL_80 = 16,
    ITEM_HEAL_120 = 17,
    ITEM_HEAL_200 = 18,
    ITEM_GOOD_ROD = 19,
    ITEM_MASTER_ROD = 20,
    ITEM_LIGHT_BERRY = 21,
    ITEM_DARK_BERRY = 22,
    ITEM_FIRE_BERRY = 23,
    ITEM_WATER_BERRY = 24,
    ITEM_GRASS_BERRY = 25,
    ITEM_GRAND_BERRY = 26,
    ITEM_FIRE_FAIRY = 27,
    ITEM_DARK_CAPTAL = 28,
    ITEM_LEVEL_UP = 29,
    ITEM_RETURN_HOME = 30,
    ITEM_VAULT_KEY_1 = 31,
    ITEM_VAULT_KEY_2 = 32,
    ITEM_VAULT_KEY_3 = 33,
    ITEM_VAULT_KEY_4 = 34,
    ITEM_LOST_MITTEN = 35,
    ITEM_CHALK_STUB = 36,
    ITEM_LEVEL_RUSH = 37,
    ITEM_SUBMARINE_TICKET = 38,
    ITEM_DARK_CONTRACT = 39,
    ITEM_REBIRTH = 40,
    ITEM_SOUL_BIND = 41,
    ITEM_CLEAR_DARK = 42,
    ITEM_EMBER_SAW = 43,
    ITEM_BIRD_WHISTLE = 44,  // traded for the flight pass
    ITEM_PICKAXE = 45,
    ITEM_WAX_BERRY = 46,
    ITEM_XER_UNIFORM = 47,
    ITEM_PIRATE_OUTFIT = 48,
    ITEM_FLIGHT_PASS = 49,
    // The hats fill the ids from here to ITEM_LAST_HAT without a gap, six in all, and only the
    // ends have names.
    ITEM_FIRST_HAT = 50,
    ITEM_LAST_HAT = 55,
    ITEM_BLIGHT_CRYSTAL = 56,
    ITEM_CASINO_OUTFIT_1 = 57,
    ITEM_CASINO_OUTFIT_2 = 58,
    // Another unbroken range, nine outfits from 59 to 67.
    ITEM_FIRST_PLAIN_OUTFIT = 59,
    ITEM_LAST_PLAIN_OUTFIT = 67,
    ITEM_HOVERCRAFT = 68,
};
// One more than the highest id, 68.
constexpr int ITEM_COUNT = 69;

/// The bag has a tab for each pocket but the last.
enum Pocket : int {
    POCKET_CAPTALS,
    POCKET_MEDICINE,
    POCKET_TOOLS,
    POCKET_BERRIES,
    POCKET_CLOTHES,
    POCKET_STORY,
    POCKET_HIDDEN
};
// Tabs 0 to 5 reach from POCKET_CAPTALS to POCKET_STORY. POCKET_HIDDEN is 6 and falls outside, so
// it must stay last.
constexpr int POCKET_TABS = 6;

enum ItemUse : int {
    USE_NONE,
    USE_CAPTAL,
    USE_HEAL,
    USE_AFFINITY,
    USE_LEVEL_UP,
    USE_RETURN_HOME,
    USE_MAKE_DARK,
    USE_LEVEL_RUSH,
    USE_REBIRTH,
    USE_SOUL_BIND,
    USE_CLEAR_DARK,
    USE_NO_EFFECT,
    USE_WEAR,
    USE_HOVERCRAFT,
};

// Negative, so that it cannot be mistaken for a real price.
constexpr int NOT_SOLD = -1;

struct item_record {
    int name_text;  // lines of items.txt
    int description_text;
    Pocket pocket;
    ItemUse use;
    int price;
};

extern const std::array<item_record, ITEM_COUNT> itemdex;

constexpr bool is_item(int id) { return id >= 0 && id < ITEM_COUNT; }

// In the current language.
std::string item_name(int item);
std::string item_description(int item);

}  // namespace vorlani
