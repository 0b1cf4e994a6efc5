/*
 * Runs a trainer's talk from the greeting to the start of the battle. When the player faces and
 * addresses the trainer, update() calls converse(), which moves one step on: greeting, pages,
 * question, answer. In other frames the answer can be switched. The record in game.trainers, found
 * by message key, decides through offers_battle() whether the question comes at all, and
 * start_battle() fills in the enemy team and the battle flags before it tells the camera.
 */
#include <algorithm>
#include <string>

#include "battle/entry.h"
#include "data/game_state.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/neighbours.h"
#include "foundation/shortcuts.h"
#include "foundation/sound.h"
#include "overworld/camera.h"
#include "overworld/people.h"
#include "runtime/entities.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr std::string_view REFUSAL = "I'm not battling with you anymore... You know what you did..";
constexpr std::string_view NO_TEAM =
    "Trainer has not been assigned a team.\nGive it creatures where the room's file places it.";

/// From this many defeats on, a trainer's creatures grow a level for every few more.
constexpr int WINS_BEFORE_GROWTH = 8;
constexpr double WINS_PER_LEVEL = 3;

constexpr int UI_TAKE_THE_BATTLE = 863;

constexpr int WINS_BEFORE_TALLY = 10;
constexpr int HIGHEST_TALLY = 999;
/// The frames of spr_numbers after the digits.
enum { NUMBER_TROPHY = 10, NUMBER_PLUS };

void grow_enemy_team(int wins) {
    for (enemy_record& mon : game.eparty) {
        if (mon.empty()) continue;
        // Rounds (wins - 8) / 3: 9 wins add nothing, 10 to 12 add one level and 13 add two, up to
        // MAX_ITEM_LEVEL. The level is set first because max_hp() works from the record.
        mon.level = std::min(mon.level + round((wins - WINS_BEFORE_GROWTH) / WINS_PER_LEVEL), MAX_ITEM_LEVEL);
        mon.hp = max_hp(mon);
    }
}

void draw_tally(int wins) {
    double x = 2;
    const auto draw_next = [&x](int frame) {
        gui_paint(x, 4, spr_numbers, frame, gui_scale());
        x += 4;
    };
    draw_next(NUMBER_TROPHY);
    // 1234 wins show as the trophy, 999 and the plus.
    for (char digit : std::to_string(std::min(wins, HIGHEST_TALLY))) draw_next(digit - '0');
    if (wins > HIGHEST_TALLY) draw_next(NUMBER_PLUS);
}

}  // namespace

bool Trainer::has_key() const { return my_message_key >= 0 && my_message_key < TRAINER_COUNT; }

// A key out of range reads as 0, the same as never fought. That is why offers_battle() also asks
// has_key(): the 0 alone would offer a battle.
int Trainer::record() const { return has_key() ? game.trainers[my_message_key] : 0; }

bool Trainer::offers_battle() const {
    return has_key() && record() != TRAINER_REFUSES && (record() == 0 || rebattleable) && party_can_fight();
}

Pages Trainer::message_pages() const {
    if (record() == TRAINER_REFUSES) return {std::string(REFUSAL)};
    return assign_text(my_message_key, MessageFile::TRAINER, !rebattleable && record() != 0);
}

void Trainer::on_create() {
    if (vanish_post_battle && record() != 0) destroy(*this);
    NpcBase::on_create();
    trainer_start_x = x;
    trainer_start_y = y;
    SETUP_TRAINER_TEAM(my_team);
}

void Trainer::update() {
    follow_language();
    sort_against_rider();
    if (!talkable) return;
    if (faced() && addressed() && !battle_starting() && !battle_exists()) {
        converse();
    } else {
        toggle_answer();
    }
    turn_at_random();
}

void Trainer::converse() {
    if (talking == TALK_IDLE) {
        if (offers_battle()) {
            // The encounter tune takes over from the room's music at the greeting; decline() or
            // start_battle() ends it.
            sound_pause(sound_state.BGM);
            sound_stop(snd_encounter_01);
            play(snd_encounter_01, true);
        }
        return greet_player();
    }
    // A press that completes the text being typed ends here, so it does not also turn the page.
    if (finish_typing()) return;

    if (msg < msgs) {
        turn_page();
        sfx(snd_confirm_dialogue);
    } else if (!offers_battle()) {
        close_talk();
    } else if (yesno == YESNO_NONE) {
        // The last page only speaks, so the box asks, and a player who confirms through it takes the battle up.
        yesno = YESNO_YES;
        question = UI_TAKE_THE_BATTLE;
    } else if (yesno == YESNO_NO) {
        decline();
    } else if (!my_team.front().empty()) {
        start_battle();
    } else {
        decline();
        show_message(NO_TEAM);
    }
}

void Trainer::decline() {
    close_talk();
    sound_stop(snd_encounter_01);
    sound_resume(sound_state.BGM);
}

void Trainer::start_battle() {
    set_enemy_team(my_team);
    if (dark_team) SET_DARK_TEAM();
    // Has to follow set_enemy_team(), since the growth is applied to game.eparty and not to
    // my_team.
    if (rebattleable && record() >= WINS_BEFORE_GROWTH) grow_enemy_team(record());

    if (main_quest_advancing_battle) game.quest_battle = QUEST_MAIN;
    if (elite_ranger) game.elite_ranger_battle = true;
    game.trainer = true;
    game.trainer_img = npc_image;
    game.trainer_battling = my_message_key;
    if (auto last_words = TRAINER_assign_battle_text(my_message_key, dialogue)) game.trainer_end_msg = *last_words;
    if (is_a_double_battle) {
        game.double_battle = true;
        game.battle_partner[SIDE_ENEMY] = double_partner;
        suspend_world_battle();
    }

    sound_stop_all();
    // With the talk no longer TALK_OPEN, draw_gui() stops showing the box and the tally.
    talking = TALK_BATTLE_STARTED;
    yesno = YESNO_NONE;
    question.reset();
    if (Camera* camera = first<Camera>()) camera->start_battle();
}

void Trainer::draw_gui() {
    if (talking != TALK_OPEN) return;
    NpcBase::draw_gui();
    if (record() > WINS_BEFORE_TALLY) draw_tally(record());
}

}  // namespace vorlani
