/*
 * Describes each item in one fixed table and looks up its texts. A row's place in the table is the
 * item's id, so the rows must follow the order of the Item enum; the numbers in the margin are
 * only comments and are not checked. A row too many does not compile, but a missing row at the end
 * would be filled with zeros, giving an item with the name of item 0, the first pocket, no use and
 * a price of 0. The extern declaration in the header is what makes this constexpr table visible to
 * other files, so that include must stay.
 */
#include "data/items.h"

#include "foundation/localization.h"

namespace vorlani {

// clang-format off
constexpr std::array<item_record, ITEM_COUNT> itemdex{{
    //        texts     pocket           use                 price
    /*  0 */ {  0,   1, POCKET_CAPTALS,  USE_CAPTAL,           200},
    /*  1 */ {  2,   3, POCKET_CAPTALS,  USE_CAPTAL,           400},
    /*  2 */ {  4,   5, POCKET_CAPTALS,  USE_CAPTAL,           900},
    /*  3 */ {  6,   7, POCKET_CAPTALS,  USE_CAPTAL,          1000},
    /*  4 */ {  8,   9, POCKET_CAPTALS,  USE_CAPTAL,           500},
    /*  5 */ { 10,  11, POCKET_CAPTALS,  USE_CAPTAL,          8000},
    /*  6 */ { 12,  13, POCKET_TOOLS,    USE_NONE,        NOT_SOLD},
    /*  7 */ { 14,  15, POCKET_TOOLS,    USE_NONE,        NOT_SOLD},
    /*  8 */ { 16,  17, POCKET_TOOLS,    USE_NONE,        NOT_SOLD},
    /*  9 */ { 18,  19, POCKET_TOOLS,    USE_NONE,        NOT_SOLD},
    /* 10 */ { 20,  21, POCKET_TOOLS,    USE_NONE,        NOT_SOLD},
    /* 11 */ { 22,  23, POCKET_TOOLS,    USE_NONE,        NOT_SOLD},
    /* 12 */ { 24,  25, POCKET_TOOLS,    USE_NONE,             500},
    /* 13 */ { 26,  27, POCKET_TOOLS,    USE_NONE,        NOT_SOLD},
    /* 14 */ { 28,  29, POCKET_MEDICINE, USE_HEAL,             150},
    /* 15 */ { 30,  31, POCKET_MEDICINE, USE_HEAL,             300},
    /* 16 */ { 32,  33, POCKET_MEDICINE, USE_HEAL,             450},
    /* 17 */ { 34,  35, POCKET_MEDICINE, USE_HEAL,             700},
    /* 18 */ { 36,  37, POCKET_MEDICINE, USE_HEAL,             900},
    /* 19 */ { 38,  39, POCKET_TOOLS,    USE_NONE,            4000},
    /* 20 */ { 40,  41, POCKET_TOOLS,    USE_NONE,           20000},
    /* 21 */ { 42,  43, POCKET_BERRIES,  USE_AFFINITY,         400},
    /* 22 */ { 44,  45, POCKET_BERRIES,  USE_AFFINITY,         600},
    /* 23 */ { 46,  47, POCKET_BERRIES,  USE_AFFINITY,         600},
    /* 24 */ { 48,  49, POCKET_BERRIES,  USE_AFFINITY,         600},
    /* 25 */ { 50,  51, POCKET_BERRIES,  USE_AFFINITY,         600},
    /* 26 */ { 52,  53, POCKET_BERRIES,  USE_AFFINITY,        2000},
    /* 27 */ { 54,  55, POCKET_HIDDEN,   USE_NONE,        NOT_SOLD},
    /* 28 */ { 56,  57, POCKET_CAPTALS,  USE_CAPTAL,          4000},
    /* 29 */ { 58,  59, POCKET_MEDICINE, USE_LEVEL_UP,        2000},
    /* 30 */ { 60,  61, POCKET_TOOLS,    USE_RETURN_HOME, NOT_SOLD},
    /* 31 */ { 62,  63, POCKET_STORY,    USE_NONE,        NOT_SOLD},
    /* 32 */ { 64,  65, POCKET_STORY,    USE_NONE,        NOT_SOLD},
    /* 33 */ { 66,  67, POCKET_STORY,    USE_NONE,        NOT_SOLD},
    /* 34 */ { 68,  69, POCKET_STORY,    USE_NONE,        NOT_SOLD},
    /* 35 */ { 70,  71, POCKET_STORY,    USE_NONE,        NOT_SOLD},
    /* 36 */ { 72,  73, POCKET_STORY,    USE_NONE,        NOT_SOLD},
    /* 37 */ { 74,  75, POCKET_MEDICINE, USE_LEVEL_RUSH,      5000},
    /* 38 */ { 76,  77, POCKET_STORY,    USE_NONE,            3500},
    /* 39 */ { 78,  79, POCKET_MEDICINE, USE_MAKE_DARK,       5000},
    /* 40 */ { 80,  81, POCKET_MEDICINE, USE_REBIRTH,        10000},
    /* 41 */ { 82,  83, POCKET_MEDICINE, USE_SOUL_BIND,      10000},
    /* 42 */ { 84,  85, POCKET_MEDICINE, USE_CLEAR_DARK,      7500},
    /* 43 */ { 86,  87, POCKET_TOOLS,    USE_NONE,        NOT_SOLD},
    /* 44 */ { 88,  89, POCKET_STORY,    USE_NONE,        NOT_SOLD},
    /* 45 */ { 90,  91, POCKET_STORY,    USE_NONE,           30000},
    /* 46 */ { 92,  93, POCKET_BERRIES,  USE_NO_EFFECT,      10000},
    /* 47 */ { 94,  95, POCKET_CLOTHES,  USE_WEAR,           40000},
    /* 48 */ { 96,  97, POCKET_CLOTHES,  USE_WEAR,           25000},
    /* 49 */ { 98,  99, POCKET_STORY,    USE_NONE,        NOT_SOLD},
    /* 50 */ {100, 101, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 51 */ {102, 103, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 52 */ {104, 105, POCKET_CLOTHES,  USE_WEAR,           12500},
    /* 53 */ {106, 107, POCKET_CLOTHES,  USE_WEAR,           12500},
    /* 54 */ {108, 109, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 55 */ {110, 111, POCKET_CLOTHES,  USE_WEAR,           15000},
    /* 56 */ {112, 113, POCKET_MEDICINE, USE_NONE,             600},
    /* 57 */ {114, 116, POCKET_CLOTHES,  USE_WEAR,           25000},
    /* 58 */ {115, 116, POCKET_CLOTHES,  USE_WEAR,           25000},
    /* 59 */ {118, 117, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 60 */ {119, 117, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 61 */ {120, 117, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 62 */ {121, 117, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 63 */ {122, 117, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 64 */ {123, 117, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 65 */ {124, 117, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 66 */ {125, 117, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 67 */ {126, 117, POCKET_CLOTHES,  USE_WEAR,           10000},
    /* 68 */ {128, 129, POCKET_STORY,    USE_HOVERCRAFT,  NOT_SOLD},
}};
// clang-format on

std::string item_name(int item) { return item_text(itemdex.at(item).name_text); }

std::string item_description(int item) { return item_text(itemdex.at(item).description_text); }

}  // namespace vorlani
