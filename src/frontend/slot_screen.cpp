/*
 * Runs the screen on which a save slot is chosen or erased, and the black fade that covers
 * loading. The slots are summarised once on entry, and drawing then uses those summaries without
 * opening the files again. Input is handled in the draw step, where holding up winds a timer
 * towards deletion and confirming goes to the loader or, for an empty slot, to the prologue. The
 * selected slot, the timer and the presence of a loader decide together which actions a frame
 * allows.
 */
#include "frontend/slot_screen.h"

#include <fmt/format.h>

#include "data/game_state.h"
#include "data/startup.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "frontend/controls.h"
#include "frontend/fades.h"
#include "frontend/saving.h"
#include "frontend/share_text.h"
#include "frontend/slot_format.h"
#include "runtime/entities.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr int UI_CHOOSE_A_SAVE = 734;
constexpr int UI_HOLD = 744;

/// Eight seconds of holding bring the timer to the point of no return.
constexpr double DELETE_STEP = 0.25, DELETE_COMMITTED = 120, DELETE_UNWIND = 3;
constexpr double DELETE_FADE_STEP = 0.015;

// Going from clear to black takes 40 steps of 0.025, so the screen is already dark when load() is
// first tried at a count of 60.
constexpr int LOAD_FADE_FRAMES = 60;
constexpr double LOAD_FADE_OUT_STEP = 0.025, LOAD_FADE_IN_STEP = 0.15;

constexpr double MIDDLE = SCREEN_WIDTH / 2;
constexpr int BOX_SPACING = 54, BOX_TOP = 24, BOX_LIFT = 4;
constexpr int SUMMARY_LINE_STEP = 7;
constexpr int FACE_WIDTH = 20, FACE_HEIGHT = 22;
// The values are passed to paint() as frame numbers, so their order must match the frames in the
// sprites.
enum BoxFrame { BOX_PLAIN, BOX_SELECTED, BOX_DELETING };
enum IconFrame { ICON_HARD, ICON_LOST_MONSTERS, ICON_CAPPED, ICON_NEW_GAME };

/// Eight kana are wider than a box, and are squeezed into it.
void draw_name(std::string_view name, double middle, double top) {
    // A text 64 wide is scaled by 48 / 64 = 0.75. The maximum keeps shorter names at scale 1 and
    // avoids dividing by zero for an empty one.
    constexpr double NAME_WIDTH = 48;
    format(WHITE, 1, FONT_SMALL, ALIGN_CENTER);
    draw_text(middle, top + 2, name, {.xscale = NAME_WIDTH / std::max<double>(text_width(name), NAME_WIDTH)});
}

void draw_summary(const save_slot_summary& summary, double middle, double top, bool deleting) {
    paint_sprite_part(middle - FACE_WIDTH / 2, top + 45, spr_players_index, 0, FACE_WIDTH,
                      summary.character * FACE_HEIGHT, FACE_WIDTH, FACE_HEIGHT);
    const std::string lines = deleting
                                  ? "SAVE WILL\nBE ERASED!\n\nCANT UNDO"
                                  : fmt::format("STORY:{}%\nTIME:{}\nCAUGHT:{}", story_percentage(summary.story_stage),
                                                summary.play_time, summary.caught);
    format(WHITE, 1, FONT_CAPS, ALIGN_LEFT);
    draw_text(middle - 22, top + 12, lines, {.separation = SUMMARY_LINE_STEP});

    if (summary.hard_mode) paint(middle - 17, top + 51, spr_savebox_icons, ICON_HARD);
    if (summary.game_mode) paint(middle + 17, top + 51, spr_savebox_icons, ICON_LOST_MONSTERS);
    if (summary.capped) paint(middle + 17, top + 62, spr_savebox_icons, ICON_CAPPED);
}

void draw_bottom_bar() {
    draw_control_hints();
    paint(196, 131, spr_controls_delete);
    text(209, 130, "Del");
    halign(ALIGN_RIGHT);
    text(193, 130, ui_text(UI_HOLD));
}

}  // namespace

save_slot_summary summarize_slot(int slot) {
    save_slot_summary summary;
    if (!slot_filled(slot)) return summary;
    // Set before the file is read, so a filled slot that yields no usable game still returns the
    // running game's name and character.
    summary.name = game.player_name;
    summary.character = game.playable_character;
    const std::optional<SavedGame> saved = newest_game(slot);
    if (!saved || !saved->contents.has(PLAYER_SECTION, "Player")) return summary;

    const Ini& file = saved->contents;
    const int character = file.integer(PLAYER_SECTION, "Player", 0);
    // The number picks a row of the face sheet in draw_summary(), so one outside the range falls
    // back to the first row.
    summary.character = character >= 0 && character < PLAYABLE_CHARACTERS ? character : 0;
    summary.name = clean_name(file.text(PLAYER_SECTION, "Name", game.player_name), OBC_NAME_LIMIT);
    summary.play_time = fmt::format("{}m", round(file.integer(PLAYER_SECTION, "Time", 0) / 60.0));
    summary.caught = file.integer("Monsters", "Caught", 0);
    summary.story_stage = file.integer("Quest", "_0", game.quest[QUEST_MAIN]);
    summary.game_mode = file.integer(PLAYER_SECTION, "Game Mode", 0) != 0;
    summary.hard_mode = file.integer(PLAYER_SECTION, "Hardmode", 0) != 0;
    summary.capped = file.integer(PLAYER_SECTION, "Capped Mons", 0) != 0;
    return summary;
}

int story_percentage(int stage) {
    const double part = std::clamp(stage, 0, STORY_SECOND_REGION) / static_cast<double>(STORY_SECOND_REGION);
    return round(100 * (part < 0.5 ? 2 * part * part : part));
}

void choose_slot(int slot) {
    sfx(snd_choose_character);
    sound_set_gain(snd_theme, 0, 500);
    delete_file(WORLD_WORKING_FILE);
    // A second confirm during the loading fade stops here, so only one loader exists at a time.
    if (exists<Startgame>()) return;
    game.save_num = slot;
    if (slot_filled(slot)) {
        create<Startgame>(0, 0);
    } else {
        room_goto(rm_prologue);
    }
}

void Saves::on_create() {
    sound_set_gain(snd_main_theme, 0, 1000);
    fade_in_music(snd_theme, 1000);
    for (int slot = 0; slot < SAVE_SLOTS; ++slot) slots[slot] = summarize_slot(slot);
}

// Exactly 120 is not yet enough; the next step of 0.25 crosses the limit.
bool Saves::committed() const { return delete_timer > DELETE_COMMITTED; }

void Saves::draw() {
    if (press(INPUT_BACK) || press(INPUT_MENU)) {
        sound_stop_all();
        sfx(snd_back);
        return room_goto(rm_title);
    }
    const bool loading = exists<Startgame>();
    const bool deleting = committed() || (held(INPUT_UP) && slots[sel].filled() && !loading);

    format(WHITE, 1, FONT_MAIN, ALIGN_CENTER, ALIGN_TOP);
    paint(MIDDLE, SCREEN_HEIGHT / 2 - 40, spr_saveload);
    outline(MIDDLE, 4, INK, WHITE, ui_text(UI_CHOOSE_A_SAVE));
    for (int slot = 0; slot < SAVE_SLOTS; ++slot) draw_slot(slot, deleting && slot == sel);
    draw_bottom_bar();

    if (committed()) {
        fade_to_deletion();
    } else {
        wind_delete_timer(deleting);
        // The timer may have crossed the limit just above, so committed() is asked again.
        // Otherwise the same frame could move the selection or load the slot about to be erased.
        if (!loading && !committed()) move_selection();
        if (!committed() && press(INPUT_CONFIRM)) choose_slot(sel);
    }
    cover_black(delete_alpha);
}

void Saves::draw_slot(int slot, bool deleting) const {
    const save_slot_summary& summary = slots[slot];
    // Dividing by 2.0 keeps the half: four boxes sit at -81, -27, 27 and 81 from the middle.
    const double middle = MIDDLE + BOX_SPACING * (slot - (SAVE_SLOTS - 1) / 2.0);
    // The box rises with the timer: at 120 a selected box has its top at 24 - 4 - 120 = -100.
    const double top = BOX_TOP - (slot == sel ? BOX_LIFT : 0) - (deleting ? round(delete_timer) : 0);
    paint(middle, top, spr_savebox, deleting ? BOX_DELETING : slot == sel ? BOX_SELECTED : BOX_PLAIN);
    if (!deleting) draw_name(summary.name, middle, top);
    if (summary.filled()) {
        draw_summary(summary, middle, top, deleting);
    } else {
        paint(middle, top + 29, spr_savebox_icons, ICON_NEW_GAME);
    }
}

void Saves::move_selection() {
    const int step = press(INPUT_RIGHT) - press(INPUT_LEFT);
    if (step == 0) return;
    // Adding SAVE_SLOTS keeps the remainder from going negative, so left from slot 0 gives 3.
    sel = (sel + step + SAVE_SLOTS) % SAVE_SLOTS;
    // The time spent on one slot must not count against another.
    delete_timer = 0;
    sfx(snd_switch_sel);
}

void Saves::wind_delete_timer(bool deleting) {
    // Letting go unwinds twelve times as fast as holding winds: a timer of 60, built up in 240
    // frames, is gone in 20.
    delete_timer = deleting ? delete_timer + DELETE_STEP : std::max(delete_timer - DELETE_UNWIND, 0.0);
}

void Saves::fade_to_deletion() {
    if (!sound_is_playing(snd_oh_no)) sfx(snd_oh_no);
    delete_timer += DELETE_STEP;
    delete_alpha += DELETE_FADE_STEP;
    // Files are touched only once the screen is fully black; a fade from 0 takes 67 steps of
    // 0.015.
    if (delete_alpha < 1) return;
    if (!delete_slot_with_backup(sel)) show_message(ui_text(UI_DELETE_FAILED));
    room_goto(rm_title);
}

Startgame::Startgame() {
    // The fade-in runs after the slot screen is left, so this object has to outlive the room
    // change.
    persistent = true;
    depth = -101;
}

void Startgame::update() {
    if (left_slot_screen_) {
        depth = 1;
        alph -= LOAD_FADE_IN_STEP;
        if (alph <= 0) destroy(*this);
        return;
    }
    alph += LOAD_FADE_OUT_STEP;
    // The short circuit keeps load() from running before the count is reached. When it fails, the
    // loader removes itself and the slot screen is entered afresh.
    if (++frames_in_slot_screen_ < LOAD_FADE_FRAMES || load()) return;
    destroy(*this);
    room_goto(rm_saves);
}

void Startgame::draw_gui_late() { cover_black(alph); }

}  // namespace vorlani
