/*
 * Sells the items in game.shop one at a time. The screen has two states, held in `cursor`:
 * browse() moves over the rows until confirm raises the question, then ask() takes the answer and
 * hands a yes to buy(). The row must stay on a slot with an item, because buying and drawing look
 * that item up unchecked. open_shop() and browse() both keep to that.
 */
#include "menus/shop.h"

#include <fmt/format.h>

#include "data/achievements.h"
#include "data/areas.h"
#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "foundation/utilities.h"
#include "frontend/controls.h"
#include "menus/arrows.h"
#include "menus/layout.h"
#include "menus/menus.h"

namespace vorlani {
namespace {

constexpr int UI_STOCK = 308, UI_IN_BAG = 309, UI_TITLE = 310, UI_PRICE = 311, UI_BUY_ONE = 312;
constexpr double WORLD_SHADE = 0.4;

constexpr int FIRST_ROW_MIDDLE = 27, ROW_STEP = 11;
constexpr int WALLET_CENTER = 29, TILL_CENTER = 207;
constexpr Rect DESCRIPTION{63, 94, 135, 30};

struct ShopCursor {
    int row = 0;
    bool asking = false;
    bool answer_yes = true;
} cursor;

/// The shop takes the old rod in exchange.
void keep_only_rod(int kept) {
    for (int rod : {ITEM_ROD, ITEM_GOOD_ROD, ITEM_MASTER_ROD})
        if (rod != kept) inv_removeitem(rod);
}

// Does nothing, not even a sound, if money, stock or room in the bag is lacking.
void buy(shop_slot& slot) {
    const int price = itemdex[slot.item].price;
    if (game.moni < price || slot.stock <= 0 || inv_count(slot.item) >= MAX_ITEM_COUNT) return;
    game.moni -= price;
    inv_giveitem(slot.item);
    // A stock of STOCK_UNLIMITED or more is not used up.
    if (slot.stock < STOCK_UNLIMITED) --slot.stock;
    sfx(snd_confirm_dialogue);

    // These look in the bag, so the item has to be given first.
    if (inv_hasitem(ITEM_DARK_CONTRACT)) UNLOCK_ACHIEMENT("contract");
    if (inv_hasitem(ITEM_SOUL_BIND) || inv_hasitem(ITEM_CLEAR_DARK)) UNLOCK_ACHIEMENT("witch");
    // Whichever rod was bought last is the one that stays.
    if (exists_in_list(slot.item, ITEM_ROD, ITEM_GOOD_ROD, ITEM_MASTER_ROD)) keep_only_rod(slot.item);
}

void browse() {
    const int wanted = cursor.row + Arrows().vertical();
    // A row without an item can't be entered, so the first gap ends the list: with items in rows 0
    // to 3 the cursor stops at 3.
    if (wanted != cursor.row && wanted >= 0 && wanted < SHOP_SLOTS && is_item(game.shop[wanted].item)) {
        cursor.row = wanted;
        sfx(snd_switch_sel);
    }
    cursor.asking = press(INPUT_CONFIRM);
}

void ask() {
    if (Arrows().horizontal() != 0) {
        cursor.answer_yes = !cursor.answer_yes;
        sfx(snd_switch_sel);
    }
    if (!press(INPUT_CONFIRM)) return;
    // The question stays open after a yes, so another confirm buys one more. A no closes it and
    // sets the answer back to yes.
    if (cursor.answer_yes) return buy(game.shop[cursor.row]);
    cursor = {.row = cursor.row};
}

AfterBack back() {
    // With the question open, back closes just that, and the step that follows is browse().
    if (cursor.asking) {
        cursor.asking = false;
    } else {
        sfx(snd_close_vltech);
        unpause();
    }
    return AfterBack::GO_ON;
}

void draw_list() {
    for (int row = 0; row < SHOP_SLOTS; ++row) {
        const shop_slot& slot = game.shop[row];
        const bool on_sale = is_item(slot.item) && slot.stock > 0;
        put_text(72, FIRST_ROW_MIDDLE + row * ROW_STEP, is_item(slot.item) ? item_name(slot.item) : "---",
                 {.ink = on_sale ? INK : INK_SOFT, .width = 82});
    }
}

void draw_till(const shop_slot& slot) {
    constexpr Pen pen{.ink = WHITE, .align = ALIGN_CENTER, .width = 86};
    if (!cursor.asking)
        return put_text(TILL_CENTER, 74, fmt::format("{} {}", ui_text(UI_PRICE), itemdex[slot.item].price), pen);
    put_text(TILL_CENTER, 68, ui_text(UI_BUY_ONE), pen);
    put_yes_no(TILL_CENTER, 80, cursor.answer_yes, WHITE);
}

void draw() {
    if (game.palette == NONE) fill_screen(WORLD_SHADE, BLACK);
    // The frame number carries the chosen row, so draw_list() marks none. The second region has
    // its own set of frames, which starts at SHOP_SLOTS.
    put_sprite(0, 0, spr_shop, cursor.row + (game.area >= AREA_SECOND_REGION ? SHOP_SLOTS : 0));
    draw_control_hints(screen_origin());
    put_text(246, 8, ui_text(UI_TITLE), {.ink = CREAM, .align = ALIGN_RIGHT, .width = 70});
    draw_list();

    const shop_slot& slot = game.shop[cursor.row];
    constexpr Pen wallet{.ink = WHITE, .align = ALIGN_CENTER, .width = 48};
    put_text(WALLET_CENTER, 42, fmt::format("${}", game.moni), wallet);
    put_text(WALLET_CENTER, 57, fmt::format("{} {}x", ui_text(UI_IN_BAG), inv_count(slot.item)), wallet);

    put_sprite(166, 23, spr_items, slot.item, {.xscale = 2, .yscale = 2});
    put_text(249, 26, fmt::format("{} {}x", ui_text(UI_STOCK), slot.stock),
             {.ink = INK_SOFT, .font = FONT_SMALL, .align = ALIGN_RIGHT});
    put_text_box({200, 34, 50, 21}, item_name(slot.item), {.align = ALIGN_CENTER});
    put_text_box(DESCRIPTION, item_description(slot.item), {.align = ALIGN_CENTER});
    draw_till(slot);
}

}  // namespace

const Screen shop_screen{.id = PAUSE_SHOP,
                         .input = InputPass::DRAW,
                         .back = back,
                         .step = [] { cursor.asking ? ask() : browse(); },
                         .draw = draw};

void open_shop() {
    cursor = {};
    // With an empty first slot game.pause is left as it was, and the shop doesn't open.
    if (is_item(game.shop.front().item)) game.pause = PAUSE_SHOP;
}

}  // namespace vorlani
