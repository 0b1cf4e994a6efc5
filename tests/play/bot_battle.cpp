/*
 * Fights one battle through the controls, menu by menu, until no battle is left. play_battle()
 * looks at the menu that is open and hands it to the chooser for it. Most choosers press a single
 * key towards their aim and return, so the loop reads the cursor afresh before the next press.
 * throwing_ is settled once at the start, and turns the same choosers from winning to losing.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/battle.h"
#include "data/game_state.h"
#include "data/party.h"
#include "play/bot.h"
#include "play/tactics.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

// Searched from the front, so the order is the preference: with ITEM_CAPTAL and
// ITEM_HEALING_CAPTAL in the bag, ITEM_CAPTAL is taken.
constexpr int CAPTALS_BEST_FIRST[] = {ITEM_SURE_CAPTAL, ITEM_BEST_CAPTAL,    ITEM_GOOD_CAPTAL,
                                      ITEM_CAPTAL,      ITEM_HEALING_CAPTAL, ITEM_FIRST_TURN_CAPTAL};

int best_captal() {
    const auto found = std::ranges::find_if(CAPTALS_BEST_FIRST, inv_hasitem);
    return found == std::end(CAPTALS_BEST_FIRST) ? NONE : *found;
}

/// A battle that the story waits for; empty for any other.
std::string story_battle_name() {
    if (!game.trainer) return {};
    // Outside the scripted slot only the listed trainers have a name: 13 gives "trainer 13", 14
    // gives an empty string.
    if (game.trainer_battling != TRAINER_SLOT_SCRIPTED) {
        constexpr int BADGE_HOLDERS[] = {13, 19, 45, 76, 80, 81, 82, 97, 120};
        const bool holds_badge = std::ranges::count(BADGE_HOLDERS, game.trainer_battling) > 0;
        return holds_badge ? fmt::format("trainer {}", game.trainer_battling) : "";
    }
    if (game.quest_battle == NONE) return {};
    // The counter's value is part of the name, so a later battle on the same counter, at another
    // value, is a story battle of its own.
    return fmt::format("counter {} at {}", game.quest_battle, game.quest[game.quest_battle]);
}

// Party rows that could still be sent in: alive, and in neither of the two battler places.
std::vector<int> reserves(const Battle& battle) {
    std::vector<int> rows;
    for (int row = 0; row < PARTY_SIZE; ++row) {
        if (party()[row].alive() && row != battle.battler && row != battle.battler1) rows.push_back(row);
    }
    return rows;
}

// An empty or used-up slot gives -1, which keeps it below a usable move that does no damage, at 0.
// choose_move() depends on that difference.
double damage_to_lead(const Battle& battle, const monster_record& mon, const MoveSlot& slot) {
    if (slot.empty() || slot.uses < 1) return -1;
    const species_record& enemy = mondex[battle.element_species(SIDE_ENEMY)];
    return punch(mon, slot.move) * TYPE_EFF(movedex[slot.move].element, enemy.element1, enemy.element2);
}

double best_damage(const Battle& battle, const monster_record& mon) {
    double best = -1;
    for (const MoveSlot& slot : mon.moves) best = std::max(best, damage_to_lead(battle, mon, slot));
    return best;
}

}  // namespace

void Bot::play_battle() {
    const std::string story = story_battle_name();
    // A story battle is thrown only until its loss is on record; met again after that, it is
    // fought to win.
    throwing_ = loses_story_battles && !story.empty() && !story_battles_lost.contains(story);
    if (!story.empty()) story_battles.insert(story);
    ++battles;

    // Remembered here because the battle is gone by the time the loop ends.
    bool lost = false;
    while (const Battle* battle = first<Battle>()) {
        lost = lost || battle->menu == BATTLE_GAME_OVER;
        switch (battle->menu) {
            case BATTLE_COMMAND: choose_command(*battle); break;
            case BATTLE_MOVE_SELECT: choose_move(*battle); break;
            case BATTLE_CATCH: choose_captal(*battle); break;
            case BATTLE_PARTY: choose_replacement(*battle); break;
            case BATTLE_PARTY_INFO: push(KEY_BACKSPACE); break;
            default:
                // Holding confirm hurries a message along, and pressing it afresh ends those that wait.
                set_control(KEY_ENTER, true);
                // The key is down for at least one frame. The battle may end during any of them,
                // so its existence is tested before it is asked whether it waits.
                do {
                    frame();
                } while (exists<Battle>() && first<Battle>()->waiting());
                set_control(KEY_ENTER, false);
                // The release needs a frame of its own, or the next press would not count as a new
                // one.
                frame();
        }
    }
    // A battle thrown on purpose is no defeat. The loss of a story battle is recorded either way,
    // meant or not.
    if (lost && !throwing_) ++defeats;
    if (lost && !story.empty()) story_battles_lost.insert(story);
}

void Bot::choose_command(const Battle& battle) {
    const monster_record& mon = battle.mon(battle.attacking);
    Command command = COMMAND_FIGHT;
    if (throwing_) {
        // Changing places wastes a turn without hurting anybody.
        if (!reserves(battle).empty()) command = COMMAND_PARTY;
    } else if (!game.trainer) {
        // A wanted creature is never fought: without a captal the bot runs from it, as it does
        // when no move hurts or the lead needs rest.
        const bool keen = wanted(battle.mon(SIDE_ENEMY).species);
        if (keen && best_captal() != NONE) {
            command = COMMAND_CATCH;
        } else if (keen || best_damage(battle, mon) <= 0 || needs_rest()) {
            command = COMMAND_RUN;
        }
    }
    // One step per call; the loop in play_battle() comes back until the cursor is on the command.
    push(battle.command == command ? KEY_ENTER : battle.command < command ? KEY_DOWN : KEY_UP);
}

void Bot::choose_move(const Battle& battle) {
    const monster_record& mon = battle.mon(battle.attacking);
    if (throwing_ && !reserves(battle).empty()) return push(KEY_BACKSPACE);
    const auto worth = [&](const MoveSlot& slot) {
        const double damage = damage_to_lead(battle, mon, slot);
        // Turns the order round for usable moves only: damage 0 becomes 1, damage 3 becomes 0.25,
        // and -1 stays last.
        return throwing_ && damage >= 0 ? 1 / (1 + damage) : damage;
    };
    const int slot = static_cast<int>(std::ranges::max_element(mon.moves, {}, worth) - mon.moves.begin());
    const int cursor = battle.move_cursor();
    if (cursor == slot) return push(KEY_ENTER);
    // The slots lie in two columns, 0 1 over 2 3, and the row is put right first. Down is pressed
    // only from the left column: from 1 to 3 the way is left, down, right.
    if (cursor / 2 != slot / 2) return push(cursor < slot ? (cursor == 1 ? KEY_LEFT : KEY_DOWN) : KEY_UP);
    push(cursor < slot ? KEY_RIGHT : KEY_LEFT);
}

void Bot::choose_captal(const Battle& battle) {
    if (battle.captal_thrown || battle.captals.empty()) return push(KEY_ENTER);
    const auto line = std::ranges::find(battle.captals, best_captal(), &bag_slot::item) - battle.captals.begin();
    // A captal that is not in the list gives a line past its end. That counts as being on it,
    // since the cursor could never get there.
    const bool on_it = battle.captal_cursor == line || line == std::ssize(battle.captals);
    push(on_it ? KEY_ENTER : battle.captal_cursor < line ? KEY_DOWN : KEY_UP);
}

void Bot::choose_replacement(const Battle& battle) {
    const std::vector<int> rows = reserves(battle);
    if (rows.empty()) return push(KEY_BACKSPACE);
    // Who means to lose also sends the strongest, so that the weakest is left for last.
    const int row = *std::ranges::max_element(rows, {}, [&](int each) { return best_damage(battle, party()[each]); });
    // Enough lefts to come back to the first slot from the last, so that the rights can be counted
    // from 0.
    push(KEY_LEFT, PARTY_SIZE - 1);
    push(KEY_RIGHT, row);
    for (int presses = 0; presses < 2 && first<Battle>()->menu == BATTLE_PARTY; ++presses) push(KEY_ENTER);
    // A stray confirm may have opened the slot's menu beforehand, and then the cursor never moved.
    if (first<Battle>()->menu == BATTLE_PARTY) push(KEY_BACKSPACE);
}

}  // namespace vorlani
