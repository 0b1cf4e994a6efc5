// What the bot does between journeys, mostly in the menus. Their cursors start in known places, so it counts keys.

#include <algorithm>

#include "data/game_state.h"
#include "data/learnsets.h"
#include "data/party.h"
#include "menus/training.h"
#include "overworld/creatures.h"
#include "overworld/people.h"
#include "overworld/service_points.h"
#include "play/bot.h"
#include "play/tactics.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

// Each value is the number of downs from the top of the main menu to that row.
enum MenuRow { ROW_PARTY = 1, ROW_BAG = 2, ROW_SAVE = 4 };

bool knows(const monster_record& mon, int move) { return std::ranges::count(mon.moves, move, &MoveSlot::move) > 0; }

}  // namespace

// Escape is repeated until the main menu shows, so this may be called while walking or from
// another menu.
void Bot::open_menu_row(int row) {
    while (game.pause != PAUSE_MAIN_MENU) push(KEY_ESCAPE);
    push(KEY_DOWN, row);
    push(KEY_ENTER);
}

void Bot::close_menus() {
    while (game.pause != PAUSE_NONE) push(KEY_ESCAPE);
}

void Bot::save_game() {
    open_menu_row(ROW_SAVE);
    for (int waited = 0; waited < 5; ++waited) frame();
    settle();
}

// Looks at the first in the party only. With 100 as full health, 39 asks for rest and 40 does not.
// Four uses left over all the moves that hurt ask for it too, even at full health.
// choose_command() runs from wild battles on the same answer.
bool Bot::needs_rest() const {
    const monster_record& lead = party().front();
    if (lead.empty()) return false;
    int blows_left = 0;
    for (const MoveSlot& slot : lead.moves) {
        if (!slot.empty() && punch(lead, slot.move) > 0) blows_left += slot.uses;
    }
    return lead.hp < 0.4 * max_hp(lead) || blows_left < 5;
}

bool Bot::rest() {
    const Goal nurse{[](const Entity& thing) {
        const auto* person = dynamic_cast<const NpcBase*>(&thing);
        // A nurse without a message is passed over.
        return person && person->nurse && person->my_message_key != NONE;
    }};
    // approach() covers one leg and may stop at a door or an interruption, so it is called again
    // until it has arrived or finds no way.
    while (approach(nurse)) {
        if (arrived_) return true;
    }
    return false;
}

// The count is the total to own, not the number to add: asked for 10 with 7 in the bag, it buys 3.
// It stops early, without giving up, when the money no longer covers the price.
void Bot::buy(int item, int count) {
    const Goal shop{[=](const Entity& thing) {
        const auto* till = dynamic_cast<const OpenShop*>(&thing);
        return till && std::ranges::count(till->my_shop, item, &shop_slot::item) > 0;
    }};
    const auto wants_more = [&] { return inv_count(item) < count && game.moni >= itemdex[item].price; };
    if (!wants_more()) return;

    shopping_ = true;
    // Getting there is not enough: the legs go on until the shop's menu is open.
    while (game.pause != PAUSE_SHOP) {
        if (!approach(shop)) give_up("no shop within reach sells that");
    }
    // The item's place in the shop's list is the number of downs, so the third line takes two.
    push(KEY_DOWN, static_cast<int>(std::ranges::find(game.shop, item, &shop_slot::item) - game.shop.begin()));
    while (wants_more()) push(KEY_ENTER);
    shopping_ = false;
    settle();
}

// The bag is one list for all pockets, while the menu shows one pocket at a time. So only filled
// slots of the same pocket that come before the item are counted: two of its own pocket and one of
// another in front make two presses.
void Bot::use_item(int item) {
    const auto pocket = itemdex[item].pocket;
    const auto in_front =
        std::count_if(game.inv.begin(), std::ranges::find(game.inv, item, &bag_slot::item),
                      [&](const bag_slot& slot) { return !slot.empty() && itemdex[slot.item].pocket == pocket; });
    open_menu_row(ROW_BAG);
    push(KEY_RIGHT, pocket);
    push(KEY_DOWN);
    push(KEY_RIGHT, static_cast<int>(in_front));
    push(KEY_ENTER);
    settle();
}

void Bot::make_lead(int party_row) {
    if (party_row == 0) return;
    open_menu_row(ROW_PARTY);
    // The first slot is chosen with two confirms, then the other one, and the two change places.
    push(KEY_ENTER, 2);
    push(KEY_RIGHT, party_row);
    push(KEY_ENTER);
    close_menus();
}

void Bot::teach(int party_row, int slot, int move) {
    const learnset& entries = movepool[party()[party_row].species];
    open_menu_row(ROW_PARTY);
    push(KEY_RIGHT, party_row);
    for (int key : {KEY_ENTER, KEY_RIGHT, KEY_ENTER, KEY_RIGHT, KEY_ENTER}) push(key);
    push(KEY_DOWN, slot);
    push(KEY_ENTER);
    // The place in the species' learnset serves as the number of downs, so the menu must list the
    // moves in that same order.
    push(KEY_DOWN, static_cast<int>(std::ranges::find(entries, move, &LearnedMove::move) - entries.begin()));
    push(KEY_ENTER);
    close_menus();
    // The keys were counted without looking at the menu, so only the party itself can tell whether
    // they hit the mark.
    if (!knows(party()[party_row], move)) give_up("the move was not learned");
}

void Bot::learn_best_moves() {
    for (int row = 0; row < party_count(); ++row) {
        const monster_record& mon = party()[row];
        std::vector<int> slots;
        for (int slot = 0; slot < MOVE_SLOTS; ++slot) {
            if (slot_is_open(mon, slot)) slots.push_back(slot);
        }
        // It takes a harmless move to lose with.
        const int idle = loses_story_battles ? idle_move(mon) : NONE;
        // The idle move takes one of the open slots: with four open, three go to the best moves
        // and one to it.
        std::vector<int> wish = best_moves(mon, static_cast<int>(slots.size()) - (idle != NONE));
        if (idle != NONE) wish.push_back(idle);

        for (int move : wish) {
            // Only a slot whose move is not wished for is given up. With A, B, C, D known and A,
            // C, E wished for, E replaces B. The slot is looked up anew for each move, so one just
            // taught is not overwritten by the next.
            const auto spare = std::ranges::find_if(
                slots, [&](int slot) { return std::ranges::count(wish, mon.moves[slot].move) == 0; });
            if (!knows(mon, move) && spare != slots.end()) teach(row, *spare, move);
        }
    }
}

void Bot::solve_pedestals() {
    const auto free_pedestal = [](int element) {
        return Goal{[=](const Entity& thing) {
            const auto* pedestal = dynamic_cast<const MonsterPuzzle*>(&thing);
            return pedestal && !pedestal->holding() && pedestal->target_element == element;
        }};
    };
    for (Element element : {ELEMENT_FIRE, ELEMENT_GRASS, ELEMENT_WATER}) {
        const auto fits = [&](const monster_record& mon) {
            return !mon.empty() && mondex[mon.species].element1 == element;
        };
        // Looked up again for each element, because make_lead() reorders the party and each
        // pedestal takes one away. Only the first element of a species counts.
        const auto row = std::ranges::find_if(party(), fits) - party().begin();
        if (row == PARTY_SIZE) give_up("nobody in the party suits a pedestal");
        make_lead(static_cast<int>(row));
        // The party being one smaller is the sign that the pedestal has taken the lead.
        for (const int before = party_count(); party_count() == before;) {
            if (!approach(free_pedestal(element))) give_up("no pedestal within reach");
        }
    }
}

}  // namespace vorlani
