/*
 * Sends fixed sequences of keys to the pause menu, the options and the shop, and compares the game
 * state they leave behind. Where a test needs it, money, stock, area or edition is set first. The
 * sequences rely on where a cursor starts and how many presses a step takes, so an added row or
 * prompt shifts what the later keys do.
 */
#include "menus/pause_menu.h"
#include "foundation/button.h"
#include "foundation/edition.h"
#include "menus/menu_fixture.h"
#include "overworld/neighbours.h"

namespace vorlani {
namespace {

using PauseMenu = MenuFixture;

TEST_F(PauseMenu, ThePartyOpensOnTheLeadAfterTheMapWasClosedByItsKey) {
    ADD_PLAYER_MONSTER(3, 10);
    choose_on_device(2);
    // M closes the device by its shortcut. The keys below swap the first two creatures only if the
    // party cursor starts on the lead, so a position left over from the device would show as a
    // wrong order.
    press_key('M');
    ASSERT_EQ(game.pause, PAUSE_NONE);
    choose(PARTY);
    press_keys({CONFIRM, CONFIRM, KEY_RIGHT, CONFIRM});
    EXPECT_EQ(game.monsters[0].species, 3);
    EXPECT_EQ(game.monsters[1].species, 0);
}

TEST_F(PauseMenu, ClosesAfterASaveButLeavesAloneAScreenOpenedInThatMoment) {
    choose(SAVE);
    step(2);
    EXPECT_EQ(game.pause, PAUSE_NONE);

    press_keys({MENU, KEY_UP, KEY_UP});
    set_key(CONFIRM, true);
    step();
    set_key(KEY_DOWN, true);
    set_key('E', true);
    set_key(CONFIRM, false);
    step(4);
    // Otherwise the half-drawn cover of the log-off would stay over the world.
    EXPECT_EQ(drew_text(ui_text(241)), game.pause == PAUSE_LOG_OFF);
}

TEST_F(PauseMenu, NoRowLiesUnderATouchButton) {
    edition.MOBILE = true;
    ensure_touch_buttons(0);
    press_key(MENU);
    ASSERT_TRUE(touch_buttons_shown());
    for (int row = DEVICE; row <= LOG_OFF; ++row) {
        const Rect bar = pause_menu_row(row);
        // The box includes its far edges, so a row 20 wide at x 10 ends at 29, not 30.
        const Box area{bar.x, bar.y, bar.x + bar.width - 1, bar.y + bar.height - 1};
        for (int kind = TOUCH_UP; kind <= TOUCH_PAD_TOGGLE; ++kind) {
            EXPECT_FALSE(area.overlaps(touch_button_area(static_cast<TouchKind>(kind)))) << row << " " << kind;
        }
    }
}

TEST_F(PauseMenu, RemoteStorageNeedsASignal) {
    game.area = 30;
    choose_on_device(1);
    EXPECT_EQ(game.pause, PAUSE_DEVICE);
    // Only the area changes between the two confirms, which shows that the refusal came from the
    // place.
    game.area = 1;
    press_key(CONFIRM);
    EXPECT_EQ(game.pause, PAUSE_STORAGE_PC);
}

TEST_F(PauseMenu, LoggingOffCanBeCalledOffAndOtherwiseEndsAtTheTitle) {
    choose(LOG_OFF);
    step(100);
    press_key('X');
    EXPECT_EQ(game.pause, PAUSE_NONE);

    game.moni = 100'000;
    game.shop = shop_default;
    open_shop();
    const int stocked = inv_count(shop_default[0].item);
    press_keys({CONFIRM, CONFIRM});
    EXPECT_EQ(inv_count(shop_default[0].item), stocked + 1);
    close_menus();

    choose(LOG_OFF);
    EXPECT_TRUE(step_until([] { return current_room() == rm_title; }, 245));
}

using Options = MenuFixture;

TEST_F(Options, AWindowSizeThatIsNotConfirmedIsTakenBack) {
    edition = {.PC = false, .HANDHELD_PORT = true};
    const int before = game.window_sel;
    select_option(2, 5);
    press_keys({KEY_RIGHT, CONFIRM, BACK});
    EXPECT_NE(game.window_sel, before);
    EXPECT_EQ(game.pause, PAUSE_OPTIONS);
    step(600);
    EXPECT_EQ(game.window_sel, before);

    // The size that was taken back is still selected: the first confirm tries it again, the second
    // accepts it before the time runs out.
    press_keys({CONFIRM, CONFIRM});
    step(600);
    EXPECT_NE(game.window_sel, before);
}

TEST_F(Options, ANewLanguageReentersTheRoomWhereThePlayerStands) {
    walk(KEY_RIGHT, 2);
    const Point before = position();
    select_option(2, 2);
    press_keys({KEY_RIGHT, BACK});
    step(30);
    close_menus();
    EXPECT_EQ(position(), before);
    walk(KEY_DOWN);
    EXPECT_NE(position(), before);
}

using Shop = MenuFixture;

TEST_F(Shop, SellsWhileMoneyStockAndRoomLastAndTakesTheOldRodInExchange) {
    inv_giveitem(ITEM_ROD);
    game.shop = {{{ITEM_GOOD_ROD, 1}, {ITEM_CAPTAL}}};
    // Money for two against a stock of one, so that the stock is what stops the extra presses.
    game.moni = 2 * itemdex[ITEM_GOOD_ROD].price;
    open_shop();
    press_times(CONFIRM, 4);
    EXPECT_EQ(inv_count(ITEM_GOOD_ROD), 1);
    EXPECT_FALSE(inv_hasitem(ITEM_ROD));

    // Here the money gives out first: it covers two, though confirm is pressed five times.
    game.moni = 2 * itemdex[ITEM_CAPTAL].price;
    const int captals = inv_count(ITEM_CAPTAL);
    press_keys({BACK, KEY_DOWN, KEY_DOWN});
    press_times(CONFIRM, 5);
    EXPECT_EQ(inv_count(ITEM_CAPTAL), captals + 2);
    EXPECT_EQ(game.moni, 0);

    inv_giveitem(ITEM_CAPTAL, 2 * MAX_ITEM_COUNT);
    EXPECT_EQ(inv_count(ITEM_CAPTAL), MAX_ITEM_COUNT);
    game.moni = itemdex[ITEM_CAPTAL].price;
    press_times(CONFIRM, 1);
    EXPECT_EQ(game.moni, itemdex[ITEM_CAPTAL].price) << "a full slot takes no more, and costs nothing";
}

}  // namespace
}  // namespace vorlani
