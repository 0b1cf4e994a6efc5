/*
 * Shows the index of species as two screens, a list and a page for one creature. Both work on the
 * same `selected`, so going back from a page leaves the list on the creature last looked at.
 * Confirm in the list leads to the page by setting game.pause, and the back functions lead out
 * again. What is shown depends on the capture data: seen gives the name, caught gives the colours
 * and the page.
 */
#include "menus/species_index.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/captures.h"
#include "data/game_state.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "menus/arrows.h"
#include "menus/creature_art.h"
#include "menus/menus.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr int UI_SEEN = 146, UI_CAUGHT = 147;
constexpr int LIST_ROWS = 4;
constexpr Color NUMBER_INK = hex(0xED474C), ENTRY_INK = hex(0x7F3D3F);
enum Backdrop { BACKDROP_LIST, BACKDROP_DETAIL, BACKDROP_LONG_DETAIL };
enum SlotFrame { SLOT_SELECTED, SLOT_PLAIN };

int selected = 0;

// Black leaves just the outline of a creature that isn't caught.
Color tint_of(int species) { return has_caught(species) ? WHITE : BLACK; }
// Species count from 0 and labels from 1, so species 0 reads "NO. 001".
std::string number_label(int species) { return fmt::format("NO. {:03}", species + 1); }

void step_list() {
    // Left and right jump by the four rows in view. All moves are summed before the wrap.
    selected += mouse_wheel() + repeated_vertical() + LIST_ROWS * repeated_horizontal();
    selected = wrap_round(selected, monster_count);
    if (press(INPUT_ANY_DIRECTION)) sfx(snd_switch_sel);
    if (!press(INPUT_CONFIRM)) return;
    sfx(snd_select);
    // step_detail() builds on this: it starts from a caught species and moves to caught ones only.
    if (has_caught(selected)) game.pause = PAUSE_SPECIES_DETAIL;
}

void step_detail() {
    if (press(INPUT_ANY_DIRECTION)) sfx(snd_switch_sel);
    const int direction = repeated_vertical();
    if (direction == 0) return;
    // Passes over species that aren't caught: from 3, with 4 and 5 uncaught and 6 caught, a step
    // of 1 lands on 6. If the search runs off either end, the selection stays. is_species() is
    // asked first, so has_caught() never gets a number off the end.
    int next = selected + direction;
    while (is_species(next) && !has_caught(next)) next += direction;
    if (is_species(next)) selected = next;
}

AfterBack back_from_list() {
    sfx(snd_back);
    return_to_device();
    return AfterBack::GO_ON;
}

AfterBack back_from_detail() {
    sfx(snd_back);
    game.pause = PAUSE_SPECIES_LIST;
    return AfterBack::GO_ON;
}

void draw_row(int species, double top) {
    const bool chosen = species == selected;
    const double left = chosen ? 127 : 131;
    put_sprite(left, top, spr_vorltech_slot, chosen ? SLOT_SELECTED : SLOT_PLAIN);
    put_mini({left + 15, top + 14 + (chosen ? mon_hop() : 0)}, species, VARIANT_NORMAL, tint_of(species));
    put_text(left + 32, top + 7, number_label(species), {.ink = NUMBER_INK, .font = FONT_SMALL});
    put_text(left + 32, top + 19, has_seen(species) ? species_name(species) : "?????", {.ink = WHITE, .width = 84});
}

void draw_counters() {
    // Counting the unseen makes the seen total include the caught ones. It needs one entry per
    // species in capture_data.
    const int unseen = std::ranges::count(game.capture_data, CAPTURE_UNSEEN);
    const int owned = std::ranges::count(game.capture_data, CAPTURE_CAUGHT);
    const Pen pen{.ink = NUMBER_INK, .font = FONT_SMALL, .align = ALIGN_CENTER};
    put_text(42, 132, fmt::format("{} {}", ui_text(UI_SEEN), monster_count - unseen), pen);
    put_text(96, 132, fmt::format("{} {}", ui_text(UI_CAUGHT), owned), pen);
}

void draw_list() {
    put_sprite(0, 0, spr_vorltech_dex, BACKDROP_LIST);
    put_centred({202, 133}, spr_controls_mini, text_state.language);
    const Point picture{64, 62.0 + next_hobble()};
    if (has_seen(selected)) {
        put_creature(picture, selected, VARIANT_NORMAL, {.xscale = 2, .yscale = 2, .tint = tint_of(selected)});
    }
    draw_counters();
    for (int row = 0; row < LIST_ROWS; ++row) {
        // The selection sits in the second row. At species 0 the rows stand for -1, 0, 1 and 2,
        // and the first stays blank.
        if (const int species = selected - 1 + row; is_species(species)) draw_row(species, 4 + 30 * row);
    }
}

void draw_entry() {
    const bool runs_long = text_state.running_lang;
    // Lifts the subtitle and the top of the text box by 8. The box grows by as much, so its lower
    // edge stays at 139.
    const double rise = runs_long ? 8 : 0;
    const std::string subtitle = species_subtitle(selected);
    put_text(128, 97 - rise, runs_long ? to_upper(subtitle) : subtitle,
             {.ink = ENTRY_INK, .font = runs_long ? FONT_CAPS : FONT_MAIN, .align = ALIGN_CENTER});
    put_text_box(between_touch_buttons({12, 105 - rise, 232, 34 + rise}), species_description(selected),
                 {.ink = ENTRY_INK, .align = ALIGN_CENTER});
}

void draw_detail() {
    put_sprite(0, 0, spr_vorltech_dex, text_state.running_lang ? BACKDROP_LONG_DETAIL : BACKDROP_DETAIL);
    put_creature({128, 48.0 + next_hobble()}, selected, VARIANT_NORMAL);
    put_element({20, 32}, mondex[selected].element1, INK);
    put_element({20, 48}, mondex[selected].element2, INK);
    put_text(10, 9, species_name(selected), {.ink = WHITE});
    put_text(246, 9, number_label(selected), {.ink = WHITE, .font = FONT_SMALL, .align = ALIGN_RIGHT});
    draw_entry();
}

}  // namespace

const Screen species_list_screen{
    .id = PAUSE_SPECIES_LIST, .back = back_from_list, .step = step_list, .draw = draw_list};
const Screen species_detail_screen{
    .id = PAUSE_SPECIES_DETAIL, .back = back_from_detail, .step = step_detail, .draw = draw_detail};

void open_species_index() {
    selected = 0;
    game.pause = PAUSE_SPECIES_LIST;
}

}  // namespace vorlani
