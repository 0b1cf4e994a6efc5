/*
 * Runs the list of captals, the throw and its outcome, all within BATTLE_CATCH. captal_thrown
 * separates choosing from throwing, and after the throw capture says how far things are: not
 * rolled, failed or succeeded. The battle's timer lies between these stages, and MonsterCapture
 * shows them on the screen. A failure hands the turn to the enemy, and a success ends the battle.
 */
#include "battle/lines.h"
#include "battle/rules/formulas.h"
#include "battle/screen/effects.h"
#include "battle/states/states.h"
#include "data/achievements.h"
#include "data/cursor.h"
#include "data/game_state.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/input.h"
#include "foundation/sound.h"
#include "runtime/entities.h"
#include "runtime/random.h"

namespace vorlani {
namespace {

/// The sure captal comes on top of these.
constexpr std::size_t MOST_LISTED = 5;
constexpr int THROW_FRAMES = 2;
constexpr int CAUGHT_FRAMES = 120;

bool catching_allowed() {
    // From a trainer only a dark creature at the head of the team can be taken, in a single battle
    // and with a dark captal in the bag.
    const bool theft = !game.double_battle && inv_hasitem(ITEM_DARK_CAPTAL) && game.eparty[0].dark();
    return (!game.trainer || theft) && game.BATTLE_BGM != snd_main_theme;
}

/// In the order of the bag, with the sure captal last so that it is not thrown by accident.
std::vector<bag_slot> captals_in_bag() {
    std::vector<bag_slot> captals;
    for (const bag_slot& slot : game.inv) {
        const bool ordinary = slot.item >= ITEM_CAPTAL && slot.item <= ITEM_HEALING_CAPTAL;
        const bool listed = ordinary || (slot.item == ITEM_DARK_CAPTAL && game.eparty[0].dark());
        // Further slots are passed over once five are listed, so the list has six entries at most.
        if (listed && captals.size() < MOST_LISTED) captals.push_back(slot);
    }
    if (inv_hasitem(ITEM_SURE_CAPTAL)) captals.push_back({ITEM_SURE_CAPTAL, inv_count(ITEM_SURE_CAPTAL)});
    return captals;
}

void choose_captal(Battle& battle) {
    const int captal = battle.captals[battle.captal_cursor].item;
    // Against a trainer the list can hold ordinary captals too. Choosing one does nothing: no
    // line, no sound, and nothing is spent.
    if (game.trainer && (captal != ITEM_DARK_CAPTAL || game.quest_battle != NONE)) return;
    // Asked before the captal is spent, so a refusal costs nothing.
    if (first_empty_row() == NONE) return refuse(battle, BATTLE_NOT_POSSIBLE, LINE_NO_ROOM);

    sfx(snd_select);
    inv_spenditem(captal);
    battle.cast_captal = captal;
    // An outcome left from an earlier throw would make step_catch() skip the roll.
    battle.capture = Attempt::NOT_ROLLED;
    battle.captal_thrown = true;
    battle.battle_msg[0] = ui_text(LINE_THROWN);
    // So short because the animation holds the timer; the roll follows when it lets go.
    battle.wait(THROW_FRAMES);
    create<MonsterCapture>(0, 0);
}

void step_list(Battle& battle) {
    const bool up = press(INPUT_UP), down = !up && press(INPUT_DOWN);
    if (up || down) sfx(snd_switch_sel);
    // Stops at both ends instead of wrapping. The list must not be empty, or the upper bound would
    // be -1; open_captal_list() sees to that.
    battle.captal_cursor = std::clamp<int>(battle.captal_cursor + down - up, 0, std::ssize(battle.captals) - 1);

    if (back_or_menu_pressed()) {
        sfx(snd_back);
        battle.battle_msg[0].clear();
        battle.menu = BATTLE_COMMAND;
    } else if (press(INPUT_CONFIRM)) {
        choose_captal(battle);
    }
}

void roll_capture(Battle& battle) {
    const enemy_record& enemy = battle.mon(SIDE_ENEMY);
    const double value = catch_value(enemy.hp, max_hp(enemy), battle.cast_captal, battle.turn, game.area);
    // A value of 0.25 succeeds about one time in four, and a value of 1 or more cannot fail.
    const bool caught = value >= random_real(0, 1);

    if (MonsterCapture* animation = first<MonsterCapture>()) animation->show_outcome(caught);
    // Decides which branch step_catch() takes when the wait is over.
    battle.capture = caught ? Attempt::SUCCEEDED : Attempt::FAILED;
    battle.battle_msg[0] = ui_text(caught ? LINE_CAUGHT : LINE_BROKE_FREE);
    battle.wait(caught ? CAUGHT_FRAMES : Battle::MESSAGE_FRAMES);
    if (!caught) return;

    CATCH_WILD_MONSTER(enemy, battle.cast_captal);
    // The rest is for theft: the trainer is marked for good and the achievement is given.
    if (!game.trainer) return;
    game.trainers.at(game.trainer_battling) = TRAINER_REFUSES;
    UNLOCK_ACHIEMENT("thief");
}

}  // namespace

void open_captal_list(Battle& battle) {
    if (!catching_allowed()) return refuse(battle, BATTLE_NOT_POSSIBLE, LINE_NOT_POSSIBLE);
    battle.captals = captals_in_bag();
    if (battle.captals.empty()) return refuse(battle, BATTLE_NO_CAPTALS, LINE_NO_CAPTALS);
    battle.captal_cursor = 0;
    // Without this the list would be taken for a throw already made.
    battle.captal_thrown = false;
    battle.menu = BATTLE_CATCH;
}

void step_catch(Battle& battle) {
    if (!battle.captal_thrown) return step_list(battle);
    if (battle.waiting()) return;
    switch (battle.capture) {
        case Attempt::NOT_ROLLED: roll_capture(battle); break;
        case Attempt::FAILED: give_enemy_free_action(battle); break;
        case Attempt::SUCCEEDED:
            // The success stays on the screen until Confirm is pressed, however long that takes.
            if (press(INPUT_CONFIRM)) battle.menu = BATTLE_ENDING;
            break;
    }
}

}  // namespace vorlani
