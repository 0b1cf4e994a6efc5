/*
 * Runs the info screen for a creature in the party, in battle or in storage. The open functions
 * fill one shared InfoView with a mode and a row, the step functions hand the keys to the page on
 * show, and draw() paints from the same view. The mode decides what may be changed about the
 * creature: name, form, moves and points in the party, points in storage, nothing in battle. Back
 * undoes a step within the pages if there is one, and otherwise closes the screen.
 */
#include "menus/info_screen.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/neighbours.h"
#include "data/cursor.h"
#include "foundation/sound.h"
#include "menus/arrows.h"
#include "menus/info_view.h"
#include "menus/nickname.h"
#include "menus/party_screen.h"
#include "menus/training.h"

namespace vorlani {
namespace {

InfoView screen;
/// The row that greeted the player last.
int mon_anim_for = NONE;

void cry() { sfx(species_cry(shown_species(screen.mon())).sound); }

/// Every page reads the tables by the creature's species and moves, so a row without one shows nothing.
bool show(InfoMode mode, int row) {
    // A refused row leaves the view as it was. An accepted one starts from a fresh view, so page,
    // slot and cursors of the last creature don't carry over.
    if (row < 0 || row >= MONSTER_ROWS || game.monsters[row].empty()) return false;
    screen = {};
    screen.mode = mode;
    screen.row = row;
    return true;
}

void greet() {
    // Runs once per row: callers that want the wobble and cry again for the same row set
    // mon_anim_for to NONE first.
    if (mon_anim_for == screen.row) return;
    mon_anim_for = screen.row;
    screen.wobble = 0;
    if (screen.mode == InfoMode::PARTY) cry();
}

void turn_to(InfoPage page) {
    screen.page = page;
    screen.element_selection = 0;
    // Going on to the element chart and back keeps the line, which starts at the top again after a
    // visit to the moves page.
    if (page == INFO_PAGE_MOVES) screen.stat_line = 0;
}

void start_form_change() {
    if (screen.form_change.frames_left > 0) return;
    sfx(snd_beatemup);
    sfx(snd_razor_leaf);
    const int target = next_form_offset(screen.mon());
    if (target == screen.mon().form_offset) return cry();
    screen.form_change = {screen.row, target, FormChange::FRAMES};
}

void animate() {
    screen.wobble = std::min(screen.wobble + 1, InfoView::WOBBLE_FRAMES);

    FormChange& change = screen.form_change;
    // The countdown goes on to zero, but the form is swapped in the one frame in which it reaches
    // TAKES_EFFECT.
    if (change.frames_left == 0 || --change.frames_left != FormChange::TAKES_EFFECT) return;
    // Uses the row stored at the start, since the player may have browsed to another creature
    // meanwhile.
    game.monsters[change.row].form_offset = change.target_offset;
    // The new form has a learnset of its own.
    if (change.row == screen.row) screen.learn_cursor = 0;
}

bool browse(int direction) {
    const int row = screen.row + direction;
    // Stops at an empty row instead of skipping it. Direction 0 also counts as no move.
    if (row == screen.row || row < 0 || row >= PARTY_SIZE || game.monsters[row].empty()) return false;
    screen.row = row;
    greet();
    return true;
}

void step_summary_menu(const Arrows& arrows) {
    const bool on_name = screen.entry == SummaryEntry::NICKNAME;
    if (arrows.up || arrows.down) {
        screen.entry = on_name ? SummaryEntry::FORM : SummaryEntry::NICKNAME;
    } else if (press(INPUT_CONFIRM)) {
        clear(INPUT_CONFIRM);
        on_name ? open_nickname_keyboard(screen.row) : start_form_change();
    }
}

void step_summary(const Arrows& arrows) {
    if (screen.entry != SummaryEntry::CLOSED) {
        step_summary_menu(arrows);
    } else if (arrows.right) {
        turn_to(INFO_PAGE_MOVES);
    } else if (screen.mode == InfoMode::PARTY && press(INPUT_CONFIRM)) {
        screen.entry = SummaryEntry::NICKNAME;
    }
}

void step_moves(const Arrows& arrows) {
    if (screen.move_slot != NONE) {
        screen.move_slot = std::clamp(screen.move_slot + arrows.vertical(), 0, MOVE_SLOTS - 1);
    } else if (arrows.left || arrows.right) {
        return turn_to(arrows.right ? INFO_PAGE_POINTS : INFO_PAGE_SUMMARY);
    }
    // In battle a slot can still be picked to read about its move; the step to the learn page
    // needs the party.
    if (screen.mode == InfoMode::STORED || !press(INPUT_CONFIRM)) return;
    sfx(snd_select);
    if (screen.move_slot == NONE) {
        screen.move_slot = 0;
    } else if (screen.mode == InfoMode::PARTY && slot_is_open(screen.mon(), screen.move_slot)) {
        screen.page = INFO_PAGE_LEARN;
        screen.learn_cursor = 0;
    }
}

void step_learn() {
    const learnset& entries = movepool[shown_species(screen.mon())];
    // Without this the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (entries.empty()) return;
    screen.learn_cursor = std::clamp<int>(screen.learn_cursor + repeated_vertical(), 0, entries.size() - 1);
    if (press(INPUT_CONFIRM) && learn_move(screen.mon(), screen.move_slot, entries[screen.learn_cursor])) {
        screen.page = INFO_PAGE_MOVES;
    }
}

void step_points(const Arrows& arrows) {
    const bool editing = screen.page == INFO_PAGE_POINTS_EDIT;
    if (!editing && (arrows.left || arrows.right)) return turn_to(arrows.right ? INFO_PAGE_ELEMENTS : INFO_PAGE_MOVES);
    // Leaves before the stat line, the effort and the switch to editing can change.
    if (screen.mode == InfoMode::BATTLE) return;

    screen.stat_line = std::clamp(screen.stat_line + arrows.vertical(), 0, STAT_COUNT - 1);
    if (editing) {
        const int direction = screen.mode == InfoMode::STORED ? arrows.horizontal() : repeated_horizontal();
        shift_effort(screen.mon(), ALL_STATS[screen.stat_line], direction);
    }
    if (press(INPUT_CONFIRM)) screen.page = editing ? INFO_PAGE_POINTS : INFO_PAGE_POINTS_EDIT;
}

void step_elements(const Arrows& arrows) {
    if (arrows.left && screen.element_selection == 0) return turn_to(INFO_PAGE_POINTS);
    if (screen.mode == InfoMode::STORED) return;
    // The two steps are tested separately, so one that would leave the chart is dropped and the
    // other still counts. Right from the end of the upper row goes on to the start of the lower
    // one.
    for (const int step : {arrows.horizontal(), arrows.vertical() * ELEMENT_COUNT}) {
        const int marked = screen.element_selection + step;
        if (marked >= 0 && marked < 2 * ELEMENT_COUNT) screen.element_selection = marked;
    }
}

void step_page(const Arrows& arrows) {
    switch (screen.page) {
        case INFO_PAGE_SUMMARY: return step_summary(arrows);
        case INFO_PAGE_MOVES: return step_moves(arrows);
        case INFO_PAGE_LEARN: return step_learn();
        case INFO_PAGE_POINTS:
        case INFO_PAGE_POINTS_EDIT: return step_points(arrows);
        case INFO_PAGE_ELEMENTS: return step_elements(arrows);
    }
}

void read_theme_keys() {
    if (!held(KEY_LEFT_CONTROL)) return;
    for (int theme = 0; theme < MENU_THEME_COUNT; ++theme) {
        // Digit keys start at 1 and themes at 0, so 1 with control held picks theme 0.
        if (press('1' + theme)) game.menu_theme = theme;
    }
}

void step_party_pages() {
    animate();
    const Arrows arrows;
    const bool browsing = screen.page == INFO_PAGE_SUMMARY && screen.entry == SummaryEntry::CLOSED;
    // A change of creature ends the frame here, so the same arrows don't also turn the page or
    // play the switch sound.
    if (browsing && browse(arrows.vertical())) return;
    if (arrows.any()) sfx(snd_switch_sel);
    step_page(arrows);
    read_theme_keys();
}

void step_stored_pages() { step_page(Arrows{}); }

/// Undoes the last step into a page. False when there was none, and so the screen is to close.
bool back_within_pages() {
    sfx(snd_back);
    clear(INPUT_BACK);
    clear(INPUT_MENU);
    // The learn page is opened with a slot chosen, so it is tested before the slot: the first back
    // returns to the moves page, the next lets go of the slot.
    if (screen.page == INFO_PAGE_LEARN) {
        screen.page = INFO_PAGE_MOVES;
    } else if (screen.page == INFO_PAGE_POINTS_EDIT) {
        screen.page = INFO_PAGE_POINTS;
    } else if (screen.move_slot != NONE) {
        screen.move_slot = NONE;
    } else {
        return false;
    }
    return true;
}

AfterBack back_from_party_pages() {
    if (screen.entry != SummaryEntry::CLOSED) {
        screen.entry = SummaryEntry::CLOSED;
        return AfterBack::STOP;
    }
    if (!back_within_pages()) return_to_party(screen.row);
    return AfterBack::GO_ON;
}

AfterBack back_from_stored_pages() {
    if (!back_within_pages()) game.pause = PAUSE_STORAGE_PC;
    return AfterBack::GO_ON;
}

void reset() {
    screen = {};
    mon_anim_for = NONE;
}

void draw() { draw_info(screen); }

}  // namespace

const Screen info_screen{
    .id = PAUSE_MONSTER_INFO, .reset = reset, .back = back_from_party_pages, .step = step_party_pages, .draw = draw};
const Screen stored_info_screen{
    .id = PAUSE_PC_SUMMARY, .back = back_from_stored_pages, .step = step_stored_pages, .draw = draw};

void open_info_screen(int party_row) {
    if (party_row >= PARTY_SIZE || !show(InfoMode::PARTY, party_row)) return;
    // Makes greet() run even for the row shown last, so the creature cries again when reopened.
    mon_anim_for = NONE;
    greet();
    game.pause = PAUSE_MONSTER_INFO;
}

void open_info_screen(Battle& battle, int party_row) {
    if (party_row >= PARTY_SIZE || !show(InfoMode::BATTLE, party_row)) return;
    greet();
    battle.menu = BATTLE_PARTY_INFO;
}

void open_stored_info_screen(int row) {
    if (!show(InfoMode::STORED, row)) return;
    game.pause = PAUSE_PC_SUMMARY;
}

void return_to_info_screen(bool renamed) {
    // Without a new name the summary menu stays open on its entry.
    if (renamed) screen.entry = SummaryEntry::CLOSED;
    mon_anim_for = NONE;
    greet();
    game.pause = PAUSE_MONSTER_INFO;
}

void step_party_info_screen(Battle& battle) {
    // Handles back itself instead of through a Screen, and returns to the battle's party menu once
    // there is no step left to undo.
    if (!back_or_menu_pressed()) return step_party_pages();
    if (back_within_pages()) return;
    return_to_battle_party(screen.row);
    battle.menu = BATTLE_PARTY;
}

void draw_party_info_screen(Battle&) { draw(); }

}  // namespace vorlani
