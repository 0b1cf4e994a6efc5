/*
 * Handles the input of the party slots for three uses: the pause menu, choosing a target for an
 * item, and choosing a creature in battle. All three share one `screen`, so each way in resets it
 * before setting its own slot, item or answer. `screen.answer` is the main state: while it is NONE
 * the arrows move between slots, otherwise a question is open and they move between its two
 * answers. Confirm goes a step deeper and back undoes one step at a time. The battle passes itself
 * in and calls its own step and draw functions, while the other two run as Screens chosen by
 * `game.pause`.
 */
#include "menus/party_screen.h"

#include "battle/battle.h"
#include "battle/neighbours.h"
#include "data/cursor.h"
#include "data/game_state.h"
#include "foundation/sound.h"
#include "menus/arrows.h"
#include "menus/bag.h"
#include "menus/info_screen.h"
#include "menus/item_effects.h"
#include "menus/menus.h"
#include "menus/party_view.h"

namespace vorlani {
namespace {

constexpr int COLUMNS = 2;
/// The first answer switches the creature or uses the item; the second shows its pages or cancels.
constexpr int FIRST_ANSWER = 0, SECOND_ANSWER = 1;

PartyView screen;

// A move off the grid or onto an empty slot is dropped and the cursor stays. From slot 5, right
// would be 6 and does nothing.
void move_to(int slot) {
    if (slot >= 0 && slot < PARTY_SIZE && !game.monsters[slot].empty()) screen.slot = slot;
}

void move_cursor() {
    const Arrows arrows;
    if (arrows.any()) {
        sfx(snd_switch_sel);
        screen.notice = NONE;
    }
    if (screen.asking()) {
        if (arrows.left || arrows.right) screen.answer = screen.answer == FIRST_ANSWER ? SECOND_ANSWER : FIRST_ANSWER;
        // The slot must not change while the question about it is open.
        return;
    }
    // The two directions are tried one after the other, so one may fail and the other still count.
    // Slots are numbered along the rows, so right from slot 1 leads to slot 2, at the left of the
    // next row.
    move_to(screen.slot + COLUMNS * arrows.vertical());
    move_to(screen.slot + arrows.horizontal());
}

void start_reorder() {
    // A lone creature has nothing to change places with, so the question simply stays open.
    if (party_count() < 2) return;
    screen.reorder.SELECT(screen.slot);
    // Closes the question, which frees the arrows to choose the destination.
    screen.answer = NONE;
}

void step_normal() {
    move_cursor();
    if (!press(INPUT_CONFIRM)) return;
    sfx(snd_select);
    // Has to be tested first: while a creature is carried no question is open, and the next branch
    // would ask one about the destination.
    if (screen.reorder.active()) {
        screen.reorder.SWITCH(screen.slot);
    } else if (!screen.asking()) {
        screen.answer = FIRST_ANSWER;
    } else if (screen.answer == FIRST_ANSWER) {
        start_reorder();
    } else {
        open_info_screen(screen.slot);
        clear(INPUT_CONFIRM);
    }
}

AfterBack back_normal() {
    // Back drops a carried creature first, then closes a question, and only then leaves the
    // screen.
    if (screen.reorder.active()) {
        screen.reorder = {};
        return AfterBack::STOP;
    }
    sfx(snd_back);
    // Must be tested before the answer is cleared below, or closing a question would leave the
    // screen as well.
    if (!screen.asking()) return_to_pause_menu();
    screen.answer = NONE;
    return AfterBack::STOP;
}

void use_item() {
    monster_record& target = game.monsters[screen.slot];
    const ItemResult result = use_item_on(target, screen.item);
    if (result != ItemResult::USED) {
        // Say why, where the question stood.
        screen.notice = item_refusal(target, screen.item);
        screen.answer = NONE;
        return sfx(result == ItemResult::TARGET_FAINTED ? snd_back : snd_select);
    }

    // The item is spent only after it has worked; a refusal returns above and costs nothing.
    inv_spenditem(screen.item);
    screen.answer = NONE;
    sfx(snd_nom);
    // While more of the item are left the screen stays open for the next target. With the last one
    // gone it returns to the pockets, as there is no item left to ask about.
    if (inv_hasitem(screen.item)) return;
    return_to_bag_pockets();
    clear(INPUT_CONFIRM);
}

void step_item_target() {
    move_cursor();
    if (!press(INPUT_CONFIRM)) return;
    screen.notice = NONE;
    if (screen.answer == FIRST_ANSWER) return use_item();
    // Reached with no question open, which opens one, or with the second answer chosen, which
    // cancels it.
    screen.answer = screen.asking() ? NONE : FIRST_ANSWER;
    sfx(snd_select);
}

AfterBack back_item_target() {
    sfx(snd_back);
    screen.notice = NONE;
    if (!screen.asking()) {
        return_to_bag_item();
        clear(INPUT_CONFIRM);
    }
    screen.answer = NONE;
    return AfterBack::STOP;
}

void back_in_battle(Battle& battle) {
    screen.notice = NONE;
    if (screen.asking()) {
        screen.answer = NONE;
    } else if (battle.leave_party_screen()) {
        screen = {};
    } else {
        // The battle did not let the player leave, so the view stays as it is and no sound plays.
        return;
    }
    sfx(snd_back);
}

void reset() { screen = {}; }
void draw() { draw_party(screen, mon_hop()); }

}  // namespace

const Screen party_screen{.id = PAUSE_PARTY, .reset = reset, .back = back_normal, .step = step_normal, .draw = draw};
const Screen item_target_screen{
    .id = PAUSE_ITEM_TARGET, .back = back_item_target, .step = step_item_target, .draw = draw};

void open_party_screen() {
    reset();
    game.pause = PAUSE_PARTY;
}

void open_item_target(int item) {
    reset();
    screen.item = item;
    game.pause = PAUSE_ITEM_TARGET;
}

void return_to_party(int slot) {
    open_party_screen();
    screen.slot = slot;
    // The info pages were opened from the second answer, so that is the one highlighted again.
    screen.answer = SECOND_ANSWER;
}

void return_to_battle_party(int slot) {
    reset();
    screen.slot = slot;
}

void reset_battle_party_screens() {
    reset();
    info_screen.reset();
}

void open_battle_party_screen(const Battle& battle) {
    // The party may have closed up since the cursor was last here.
    int slot = game.monsters[screen.slot].empty() ? 0 : screen.slot;
    // After a faint, the cursor starts on the first that can take the fallen one's place.
    for (int row = 0; battle.battler_dead && battle.refusal(slot) != NONE && row < PARTY_SIZE; ++row) {
        // If slots 0 and 1 are refused and 2 is not, the slot goes 0, 1, 2 and the loop stops
        // there. If all are refused, it ends on the last filled slot.
        if (!game.monsters[row].empty()) slot = row;
    }
    return_to_battle_party(slot);
}

void step_party_screen(Battle& battle) {
    if (back_or_menu_pressed()) return back_in_battle(battle);
    move_cursor();
    if (!press(INPUT_CONFIRM)) return;
    clear(INPUT_CONFIRM);
    screen.notice = NONE;
    // Only sending in can be refused here; the info pages open for a creature that cannot fight
    // too.
    if (screen.answer == FIRST_ANSWER && battle.refusal(screen.slot) != NONE) {
        // Say why, where the question stood.
        screen.notice = battle.refusal(screen.slot);
        screen.answer = NONE;
        return sfx(snd_back);
    }
    sfx(snd_select);
    if (!screen.asking()) {
        screen.answer = FIRST_ANSWER;
    } else if (screen.answer == SECOND_ANSWER) {
        open_info_screen(battle, screen.slot);
    } else if (battle.send_in(screen.slot)) {
        // If the battle does not accept the creature, the question stays open.
        screen.answer = NONE;
    }
}

void draw_party_screen(Battle& battle) { draw_party(screen, battle.mon_hop); }

}  // namespace vorlani
