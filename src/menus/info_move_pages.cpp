/*
 * Draws the moves page, with a creature's move slots and the figures of the chosen one, and the
 * learn page, where a slot's move is replaced from the learnset. Both read the InfoView and leave
 * it unchanged. The small text helpers give dashes or a message where there is no move, so that
 * movedex is not indexed with NONE.
 */
#include <fmt/format.h>

#include "data/moves.h"
#include "foundation/localization.h"
#include "menus/info_pages.h"
#include "menus/training.h"

namespace vorlani {
namespace {

constexpr int UI_POWER = 131, UI_ACCURACY = 132, UI_SLOT_CAN_LEARN = 133, UI_SLOT_EMPTY = 137;
constexpr int UI_LEARNED_AT = 138, UI_TOO_ADVANCED = 139;
constexpr int UI_FREE_SLOT = 320, UI_THIRD_SLOT_LOCKED = 321, UI_FOURTH_SLOT_LOCKED = 322;
constexpr int UI_CHOOSE_MOVE = 819, UI_REPLACING = 820;

constexpr std::string_view NOTHING = "---";
constexpr int LEARN_LINES = 3;

// A level of 0 or less marks a slot that isn't opened by levelling; when empty it shows dashes
// instead of a free or locked text.
bool opens_with_level(int slot) { return slot_level(slot) > 0; }

std::string slot_name(const monster_record& mon, int slot) {
    if (!mon.moves[slot].empty()) return move_name(mon.moves[slot].move);
    if (!opens_with_level(slot)) return std::string(NOTHING);
    if (slot_is_open(mon, slot)) return ui_text(UI_FREE_SLOT);
    // Reached by an empty slot that is still closed. The last slot has its own text, and other
    // slots with a level share the one for the third.
    return ui_text(slot == MOVE_SLOTS - 1 ? UI_FOURTH_SLOT_LOCKED : UI_THIRD_SLOT_LOCKED);
}

std::string slot_description(const monster_record& mon, int slot) {
    if (!mon.moves[slot].empty()) return move_description(mon.moves[slot].move);
    // A closed slot and one without an opening level get the same description.
    return ui_text(opens_with_level(slot) && slot_is_open(mon, slot) ? UI_SLOT_CAN_LEARN : UI_SLOT_EMPTY);
}

std::string uses_text(const MoveSlot& slot) {
    return slot.empty() ? "-/-" : fmt::format("{}/{}", slot.uses, movedex[slot.move].uses);
}

std::string figure_text(int move, int move_record::*figure) {
    // The check for NONE comes first and keeps it from being used as an index. A move may also
    // lack the figure itself, which is shown the same way.
    return move == NONE || movedex[move].*figure == NONE ? std::string(NOTHING) : std::to_string(movedex[move].*figure);
}

/// A label on the left of an area's line and its value on the right.
void put_figure(double left, double right, double middle, int label, std::string_view value) {
    // The label gets the width less 16 pixels, which are left to the value: from 101 to 144 it has
    // 27.
    put_text(left, middle, ui_text(label), {.ink = theme_inks().label, .width = right - left - 16});
    put_text(right, middle, value, {.ink = theme_inks().text, .align = ALIGN_RIGHT});
}

/// Gives the ink to write on it with.
Color put_list_line(Rect area, bool chosen, bool available) {
    chosen ? put_chosen_line(area) : put_well(area);
    return chosen ? INK : available ? theme_inks().text : theme_inks().faint;
}

void draw_move_slot(const InfoView& screen, int slot) {
    const MoveSlot& held = screen.mon().moves[slot];
    const double top = 21 + 17 * slot, middle = top + 8;
    const Color ink = put_list_line({101, top, 146, 16}, slot == screen.move_slot, !held.empty());
    put_text(112, middle, slot_name(screen.mon(), slot), {.ink = ink, .width = 100});
    if (screen.move_slot == NONE) {
        put_text(242, middle, uses_text(held), {.ink = ink, .align = ALIGN_RIGHT});
    } else if (!held.empty()) {
        put_centred({237, middle}, spr_icon_types, movedex[held.move].element);
    }
}

void draw_chosen_move(int move) {
    put_figure(101, 144, 96, UI_POWER, figure_text(move, &move_record::power));
    put_figure(149, 206, 96, UI_ACCURACY, figure_text(move, &move_record::accuracy));
    if (move != NONE) put_centred({238, 96}, spr_move_type, movedex[move].category);
}

/// A line of the learn page, starting at `left`. Without a move it has no icons.
void put_move_line(double left, double middle, int move, std::string_view name, std::string_view uses, Color ink) {
    if (move != NONE) {
        put_centred({left + 6, middle}, spr_icon_types, movedex[move].element);
        put_centred({left + 21, middle}, spr_move_type, movedex[move].category);
    }
    put_text(left + 36, middle, name, {.ink = ink, .width = 94});
    put_text(left + 143, middle, uses, {.ink = ink, .align = ALIGN_RIGHT});
}

void draw_replaced_move(const MoveSlot& slot) {
    const ThemeInks& inks = theme_inks();
    put_card({4, 17, 249, 23});
    put_text(12, 28, ui_text(UI_REPLACING), {.ink = inks.label, .width = 84});
    if (slot.empty()) return put_move_line(100, 28, NONE, NOTHING, "", inks.text);
    // Shows the uses that the move has in the table, not what the slot has left.
    put_move_line(100, 28, slot.move, move_name(slot.move), std::to_string(movedex[slot.move].uses), inks.text);
}

void draw_learnset_line(const InfoView& screen, const learnset& entries, int line) {
    constexpr double LEFT = 24;
    const int index = screen.learn_cursor + line;
    const bool listed = index < std::ssize(entries);
    const bool in_reach = listed && entries[index].level <= screen.mon().level;
    const double top = 46 + 19 * line, middle = top + 8;
    const Color ink = put_list_line({9, top, 162, 17}, line == 0, in_reach);
    if (!listed) return put_move_line(LEFT, middle, NONE, NOTHING, "--", ink);
    const auto [move, level] = entries[index];
    if (in_reach) {
        put_move_line(LEFT, middle, move, move_name(move), std::to_string(movedex[move].uses), ink);
    } else {
        // A move above the creature's level keeps its icons, but the level that teaches it stands
        // in place of its name.
        put_move_line(LEFT, middle, move, fmt::format("{} {}", ui_text(UI_LEARNED_AT), level), "??", ink);
    }
}

}  // namespace

void draw_moves_page(const InfoView& screen) {
    const monster_record& mon = screen.mon();
    draw_creature_card(screen);
    put_card(SIDE_CARD);
    for (int slot = 0; slot < MOVE_SLOTS; ++slot) draw_move_slot(screen, slot);
    if (screen.move_slot != NONE) {
        draw_chosen_move(mon.moves[screen.move_slot].move);
    } else if (screen.mode != InfoMode::STORED) {
        put_text(112, 96, ui_text(UI_CHOOSE_MOVE), {.ink = theme_inks().label, .width = 134});
    }
    put_card(BOTTOM_CARD);
    // Before a slot is chosen the note describes slot 0.
    put_note(BOTTOM_CARD, slot_description(mon, screen.move_slot == NONE ? 0 : screen.move_slot), 224);
}

void draw_learn_page(const InfoView& screen) {
    const monster_record& mon = screen.mon();
    const learnset& entries = movepool[shown_species(mon)];
    // Needs a chosen slot, since move_slot is used as an index; step_moves() opens this page only
    // with one.
    draw_replaced_move(mon.moves[screen.move_slot]);
    put_card({4, 41, 173, 66});
    for (int line = 0; line < LEARN_LINES; ++line) draw_learnset_line(screen, entries, line);

    // The bounds test comes first, so an empty learnset is not read and leaves the move at NONE.
    const bool in_reach = screen.learn_cursor < std::ssize(entries) && entries[screen.learn_cursor].level <= mon.level;
    const int move = in_reach ? entries[screen.learn_cursor].move : NONE;
    put_card({178, 41, 75, 66});
    put_mini({215, 92}, shown_species(mon), mon.variant);
    put_figure(184, 247, 54, UI_POWER, figure_text(move, &move_record::power));
    put_figure(184, 247, 73, UI_ACCURACY, figure_text(move, &move_record::accuracy));

    put_card(BOTTOM_CARD);
    put_note(BOTTOM_CARD, in_reach ? move_description(move) : ui_text(UI_TOO_ADVANCED), 221);
}

}  // namespace vorlani
