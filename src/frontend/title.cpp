/*
 * Runs the title screen: its animated art, the first-start notice, and the ways out to the saves,
 * the prologue or the end of the game. Three alarms pace it: one bobs the art, one drops
 * lightning, and one is only watched to tell day from night. Besides painting, draw advances the
 * day, handles the notice and reads the press that leaves. While the notice shows, it holds the
 * alarms back and gets the press first.
 */
#include "frontend/title.h"

#include <fmt/format.h>

#include "data/achievements.h"
#include "data/game_state.h"
#include "data/globals.h"
#include "foundation/edition.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "frontend/controls.h"
#include "frontend/fades.h"
#include "frontend/slot_files.h"
#include "frontend/slot_screen.h"
#include "overworld/ambient.h"
#include "runtime/entities.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr int UI_PRESS_START = 735;
constexpr int UI_DISMISS_NOTICE = 741;
/// A handheld has no keys to name and nothing to tap.
constexpr int UI_PRESS_START_ON_PAD = 746, UI_DISMISS_NOTICE_ON_PAD = 747;

constexpr int BOB_FRAMES = 30;
constexpr int FIRST_DAY_FRAMES = 240, DAY_FRAMES = 300;
constexpr double DUSK_STEP = 0.01, DEEPEST_NIGHT = 1.5;
/// From here on the logo is no longer drawn over the dragon.
constexpr double LOGO_HIDDEN = 0.7;
constexpr double FADE_IN_STEP = 0.025;

/// How far from the middle each pair of strokes falls.
constexpr int STRIKE_DISTANCES[] = {48, 72, 96, 120};
constexpr int FIRST_STRIKE_FRAMES = 10, STRIKE_GAP = 24, STORM_GAP = 400;

constexpr Sprite spr_title_sky{"spr_title_sky"};
constexpr Point LOGO_PLACE{136, 21};
constexpr double MIDDLE = SCREEN_WIDTH / 2;

bool pointer_or_pad_start() { return mouse() || pad_pressed(input_state.controller, PAD_START); }

bool any_slot_filled() {
    for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
        if (slot_filled(slot)) return true;
    }
    return false;
}

// With no filled slot there is nothing to continue, so the slot screen is skipped and a new game
// starts in slot 0.
void leave_title() {
    sound_set_gain(snd_main_theme, 0, 500);
    sfx(snd_pause);
    if (any_slot_filled()) return room_goto(rm_saves);
    game.save_num = 0;
    room_goto(rm_prologue);
}

// The title tests only whether this file exists, not what it holds. The HTML edition writes none
// and logs nothing.
void write_startup_marker() {
    Ini marker;
    marker.set("Startup", "0", 1);
    if (!edition.HTML && !marker.save(STARTUP_MARKER_FILE)) debug_log("The first-start notice will show again.");
}

/// Players count the slots from 1.
std::optional<int> slot_named(std::string_view entry) {
    for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
        if (entry == std::to_string(slot + 1)) return slot;
    }
    return std::nullopt;
}

// The conditions run in order, so delete_slot is reached only after the second yes. Once the first
// question is answered yes, the title room is entered again whatever follows.
void run_delete_prompt() {
    if (!ask_yes_no("Would you like to delete your save?")) return;
    const std::string entry = ask_text("Please enter a save to delete. 1, 2, 3, or 4.").value_or("");
    const std::optional<int> slot = slot_named(entry);
    if (slot && ask_yes_no(fmt::format("You would like to delete \"save{}\" right? This cannot be undone.", entry)) &&
        !delete_slot(*slot)) {
        show_message(ui_text(UI_DELETE_FAILED));
    }
    room_goto(rm_title);
}

}  // namespace

void Title::on_create() {
    // The title can be reached more than once in a run, so Globals is made only when missing.
    if (!exists<Globals>()) create<Globals>(0, 0);
    UNLOCK_ACHIEMENT("launch_the_game");
    sound_stop_all();
    fade_in_music(snd_main_theme, 1000);
    depth = -1;
    reset_timers();
    showing_notice = !file_exists(STARTUP_MARKER_FILE);
}

void Title::reset_timers() {
    alarm[TIMER_BOB] = BOB_FRAMES;
    alarm[TIMER_DAY] = FIRST_DAY_FRAMES;
    alarm[TIMER_LIGHTNING] = FIRST_STRIKE_FRAMES;
}

void Title::on_alarm(int index) {
    if (index == TIMER_LIGHTNING) strike_lightning();
    if (index != TIMER_BOB) return;
    // count runs 0, 1, 0, -1 and round again: reaching 2 or -2 sets it to 0 and flips incr.
    count += incr;
    if (std::abs(count) == 2) {
        count = 0;
        incr = -incr;
    }
    alarm[TIMER_BOB] = BOB_FRAMES;
}

// Each call drops one pair of strokes, 48, 72, 96, then 120 pixels either side of the middle, 24
// frames apart. After the fourth the index wraps to 0, which selects the 400-frame pause.
void Title::strike_lightning() {
    for (int side : {-1, 1}) create<Lightning>(MIDDLE + side * STRIKE_DISTANCES[next_strike_], 0, depth - 1);
    next_strike_ = (next_strike_ + 1) % static_cast<int>(std::size(STRIKE_DISTANCES));
    alarm[TIMER_LIGHTNING] = next_strike_ == 0 ? STORM_GAP : STRIKE_GAP;
}

void Title::update() {
    if (press(KEY_DELETE)) run_delete_prompt();
    if (press('R')) restart_game();
}

// A running alarm means day: midnight falls to 0 and stays there. Once it runs out, midnight rises
// by 0.01 a draw, about 150 draws to 1.5, and the alarm is set again. Of its 300 frames, about 150
// bring the light back.
void Title::turn_day_and_night() {
    if (alarm_running(TIMER_DAY)) {
        midnight = std::max(midnight - DUSK_STEP, 0.0);
        return;
    }
    midnight += DUSK_STEP;
    if (midnight >= DEEPEST_NIGHT) alarm[TIMER_DAY] = DAY_FRAMES;
}

void Title::draw_sky() const {
    draw_sprite(spr_title_sky, 0, 0, 0);
    paint_faded(0, 0, spr_title_sky, 1, midnight);
}

void Title::draw_art() const {
    // This can fall to about -0.5, so the floors below keep the day art from vanishing under the
    // night version.
    const double daylight = 1 - midnight;
    paint_faded(LOGO_PLACE.x, LOGO_PLACE.y, spr_logo, 0, std::max(0.6, daylight));
    paint_faded(0, 2 + count, spr_midnight_title, 0, std::max(0.6, daylight));
    paint_faded(0, 2 + count, spr_midnight_title, 1, midnight);
    if (midnight < LOGO_HIDDEN) paint_faded(LOGO_PLACE.x, LOGO_PLACE.y, spr_logo, 0, std::max(0.5, daylight));

    format(WHITE, 1, FONT_SMALL, ALIGN_CENTER, ALIGN_TOP);
    outline(MIDDLE, SCREEN_HEIGHT - 16, BLACK, WHITE, "Presented by PELRIS");
    font(FONT_MAIN);
    const std::string prompt = ui_text(edition.HANDHELD_PORT ? UI_PRESS_START_ON_PAD : UI_PRESS_START);
    outline(MIDDLE, SCREEN_HEIGHT - 32, INK, count == 0 ? WHITE : hex(0xFFD447), prompt, 1, LINE_STEP, KEEP, true);
}

bool Title::run_notice() {
    draw_controls_sheet();
    format(WHITE, 1, FONT_MAIN, ALIGN_CENTER);
    text(MIDDLE, SCREEN_HEIGHT - 15, ui_text(edition.HANDHELD_PORT ? UI_DISMISS_NOTICE_ON_PAD : UI_DISMISS_NOTICE));
    if (!press_any() && !pointer_or_pad_start()) {
        // Set back on every draw of the notice, so no alarm runs out behind it and the title
        // begins with its first day.
        reset_timers();
        return false;
    }
    showing_notice = false;
    write_startup_marker();
    alph = 1;
    midnight = 0;
    return true;
}

void Title::draw() {
    if (!edition.MOBILE && (press(KEY_ESCAPE) || press(INPUT_BACK))) end_game();
    draw_sky();
    cover_black(0.2);
    turn_day_and_night();
    draw_art();
    // Returning here keeps the press that dismissed the notice from also leaving the title.
    if (showing_notice && run_notice()) return;
    if (press(INPUT_CONFIRM) || pointer_or_pad_start()) leave_title();
    if (alph > 0) alph -= FADE_IN_STEP;
    cover_black(alph);
}

}  // namespace vorlani
