/*
 * Draws the party screen from a PartyView and the party in `game`, and changes neither. The
 * backdrop comes first because everything else lies on it; then follow the header, one line of
 * hint, notice or question, and the six boxes. The same drawing serves the pause menu, item
 * targets and battles, and the view's `item` and `answer` decide which words appear.
 */
#include "menus/party_view.h"

#include <fmt/format.h>

#include "data/game_state.h"
#include "foundation/localization.h"
#include "foundation/utilities.h"
#include "menus/creature_art.h"

namespace vorlani {
namespace {

constexpr Sprite spr_party_marks{"spr_party_marks"};
enum Mark { MARK_ORB, MARK_WING };
// These values are frame numbers of the sprite, so the gap between 0 and 2 must stay.
enum HeaderFrame { HEADER_PLAIN = 0, HEADER_STORAGE_FILLING = 2 };
// The order is that of the sprite's frames, as the value is passed on as the frame.
enum BoxFrame { BOX_PLAIN, BOX_CURSOR, BOX_CARRIED, BOX_DESTINATION, BOX_EMPTY };

constexpr int UI_CHOOSE = 315, UI_USE_ITEM = 316, UI_SLOT_MENU = 317;
constexpr int UI_PARTY = 810, UI_SWITCH = 811, UI_INFO = 812, UI_USE = 813, UI_CANCEL = 814;

/// New creatures fill the rows in order, so one in this row means that few are left.
constexpr int NEARLY_LAST_ROW = 361;

// The cursor is tested before the carried creature, so a creature just picked up shows as the
// destination until the cursor moves off it.
BoxFrame box_frame(const PartyView& screen, int slot) {
    if (game.monsters[slot].empty()) return BOX_EMPTY;
    if (slot == screen.slot) return screen.reorder.active() ? BOX_DESTINATION : BOX_CURSOR;
    return slot == screen.reorder.float_mon ? BOX_CARRIED : BOX_PLAIN;
}

void draw_slot(const PartyView& screen, int slot, int hop) {
    // Two columns at x 4 and 130, three rows at y 20, 57 and 94: slot 5 lies at 130, 94. The
    // selected box is raised by 2.
    const double x = 4 + slot % 2 * 126;
    const double y = 20 + slot / 2 * 37 - (slot == screen.slot ? 2 : 0);
    put_sprite(x, y, spr_party_monbox, box_frame(screen, slot));

    const monster_record& mon = game.monsters[slot];
    // The empty box is already drawn; there is nobody to fill it.
    if (mon.empty()) return;
    put_mini({x + 17, y + 17 - hop}, mon.species, mon.variant);
    put_text(x + 33, y + 7, fitted(monster_name(mon), 84));
    put_health_bar({x + 32, y + 14, 85, 6}, mon);
    put_experience_bar({x + 32, y + 19, 85, 4}, mon);
    put_text(x + 33, y + 27, ui_text(UI_LEVEL_SHORT) + std::to_string(mon.level));
    put_text(x + 117, y + 27, health_text(mon), {.ink = mon.alive() ? INK : INK_WARNING, .align = ALIGN_RIGHT});
}

void draw_header(const PartyView& screen, int hop) {
    put_sprite(0, 0, spr_party, game.monsters[NEARLY_LAST_ROW].empty() ? HEADER_PLAIN : HEADER_STORAGE_FILLING);
    const std::string title =
        screen.item == NONE ? ui_text(UI_PARTY) : fmt::format("{} ×{}", item_name(screen.item), inv_count(screen.item));
    put_text(6, 7, title, {.ink = CREAM, .width = 104});

    // A dot for every orb: each room entry cuts them to four, and no room holds enough more to reach the title.
    for (int orb = 0; orb < inv_count(ITEM_EXP_ORB); ++orb) {
        // The dots run leftwards, 6 apart: four of them stand at x 156, 150, 144 and 138.
        put_centred({156.0 - 6 * orb, 8}, spr_party_marks, MARK_ORB);
    }
    if (!game.flight_mon.empty()) {
        put_centred({181, 6}, spr_party_marks, MARK_WING);
        put_mini({171, 9.0 - hop}, game.flight_mon.species, game.flight_mon.variant);
    }
    put_centred({228, 8}, spr_controls_mini, text_state.language);
}

// `chosen` is an index into `answers`, so their order must match the first and second answer that
// party_screen.cpp acts on.
void draw_question(int question, std::array<int, 2> answers, int chosen) {
    constexpr double WIDTH = 56, MIDDLE = HINT_LINE_TOP + 6;
    // An empty hint draws just the strip that the question and its answers are then written on.
    draw_hint_line("");
    put_text(112, MIDDLE, ui_text(question), {.ink = CREAM, .align = ALIGN_RIGHT, .width = 108});
    for (int answer = 0; answer < std::ssize(answers); ++answer) {
        const double x = 118 + answer * (WIDTH + 2);
        if (answer == chosen) put_chosen_line({x, HINT_LINE_TOP + 1, WIDTH, 11});
        put_text(x + 11, MIDDLE, ui_text(answers[answer]),
                 {.ink = answer == chosen ? INK : CREAM, .width = WIDTH - 12});
    }
}

std::string choose_line() {
    // In these two languages the sentence ends with the species word, so it can be appended. The
    // other languages use their line as it is.
    const bool ends_in_species = exists_in_list(text_state.language, LANG_ENGLISH, LANG_FRENCH);
    return ends_in_species ? ui_text(UI_CHOOSE) + " " + game.species : ui_text(UI_CHOOSE);
}

}  // namespace

void draw_party(const PartyView& screen, int hop) {
    draw_scrolling_backdrop(spr_party_background);
    draw_header(screen, hop);
    // A notice comes before all else, as it tells why the last choice was refused.
    if (screen.notice != NONE) {
        draw_hint_line(ui_text(screen.notice));
    } else if (!screen.asking()) {
        // Also shown while a creature is being carried, since picking it up closes the question.
        draw_hint_line(choose_line());
    } else if (screen.item == NONE) {
        draw_question(UI_SLOT_MENU, {UI_SWITCH, UI_INFO}, screen.answer);
    } else {
        draw_question(UI_USE_ITEM, {UI_USE, UI_CANCEL}, screen.answer);
    }
    for (int slot = 0; slot < PARTY_SIZE; ++slot) draw_slot(screen, slot, hop);
}

}  // namespace vorlani
