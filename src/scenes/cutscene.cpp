/*
 * Plays a queue of scene entries and holds it back while a timer, a walking player or an
 * unconfirmed page is pending. An update first settles the holds, then runs one entry if
 * TIMER_WAIT is idle. A confirming press goes through take_input, which completes the typing or
 * records an answer and releases the hold.
 */
#include "scenes/cutscene.h"

#include "data/game_state.h"
#include "data/neighbours.h"
#include "foundation/input.h"
#include "foundation/neighbours.h"
#include "overworld/camera.h"
#include "overworld/player.h"
#include "runtime/audio.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr double DEPTH_WITHOUT_CAMERA = 100;

}  // namespace

void Cutscene::on_create() {
    persistent = true;
    const Camera* camera = first<Camera>();
    depth = camera ? camera->depth : DEPTH_WITHOUT_CAMERA;
}

void Cutscene::on_clean_up() {
    Camera* camera = first<Camera>();
    if (camera && flash > 0) camera->flash = flash;
}

void Cutscene::on_alarm(int index) {
    if (index == TIMER_STOP_MUSIC && stopped_bgm) {
        sound_stop(stopped_bgm);
        stopped_bgm = {};
    } else if (index == TIMER_BLINK) {
        // From NONE, frame 0 shows for 30 frames and frame 1 for 30; after that frame 0 gets 20
        // and frame 1 keeps 30.
        alarm[TIMER_BLINK] = blinky == 1 ? 20 : 30;
        blinky = blinky == 0 ? 1 : 0;
    }
}

void Cutscene::hold_for_input(int frames) {
    alarm[TIMER_WAIT] = frames;
    input_waiting = true;
}

void Cutscene::update() {
    game.interacting = true;
    // Verbs find their figures among the entities that are awake.
    activate_region({game.px - SCREEN_WIDTH, game.py - SCREEN_HEIGHT, 2 * SCREEN_WIDTH, 2 * SCREEN_HEIGHT});

    // A hold gives the timer back the frame it has just lost.
    if (wait_for_player) {
        const Player* player = first<Player>();
        wait_for_player = player && !player->on_target();
        if (wait_for_player) ++alarm[TIMER_WAIT];
    }
    if (input_waiting) {
        ++alarm[TIMER_WAIT];
        const bool confirmed = press(INPUT_CONFIRM) || (!offers_choice() && mouse());
        if (confirmed && !take_input()) return;
    }
    if (alarm[TIMER_WAIT] == TIMER_IDLE && _action < c_action.size()) run_next_entry();
}

bool Cutscene::take_input() {
    // take_answer empties msg, so the length below is 0 and a choice is accepted even while its
    // question is still typing.
    if (offers_choice()) take_answer();
    if (vartocheck != NONE) (vartocheck == 1 ? yes : no) = true;
    if (const int length = text_length(msg); text_progress < length) {
        text_progress = length;
        return false;
    }
    if (!msg.empty()) text_progress = 0;
    input_waiting = false;
    return true;
}

void Cutscene::take_answer() {
    // _action already points past the question. A sel of 0 counts as yes and 1 to 3 as no; if the
    // next entry is unconditional, neither flag is set here.
    const bool branch_follows = _action < c_action.size() && c_action[_action].when != scene_action::ALWAYS;
    if (branch_follows) (sel == 0 ? yes : no) = true;
    msg.clear();
    choice = {};
}

void Cutscene::run_next_entry() {
    // _action moves on before the entry runs, and a skipped entry still uses up its frame. Entries
    // must not resize c_action, since the function being called lives in it.
    const scene_action& entry = c_action[_action++];
    const bool due = entry.when == scene_action::ALWAYS || (entry.when == scene_action::AFTER_YES ? yes : no);
    if (due) entry.scr(*this);
}

// The queue lives in its executor, so there is nothing else to forget.
void init_cutscenes() { destroy<Cutscene>(); }

bool scene_running() { return exists<Cutscene>(); }

bool scene_offers_choice() {
    const Cutscene* scene = first<Cutscene>();
    return scene && scene->offers_choice();
}

bool scene_input_waiting() {
    const Cutscene* scene = first<Cutscene>();
    return scene && scene->input_waiting;
}

}  // namespace vorlani
