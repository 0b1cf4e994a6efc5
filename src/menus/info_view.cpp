/*
 * Draws the pages about one creature from the InfoView it is handed, and leaves that view
 * unchanged. draw_info lays down the backdrop and header, then lets the function for the current
 * page draw over them. Cards, wells, notes and inks all follow game.menu_theme, so a page built
 * from put_card, put_well, put_note and theme_inks changes with the theme. Positions are on the
 * 256 x 144 screen, and what is drawn later covers what came before.
 */
#include "menus/info_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/localization.h"
#include "frontend/share_codes.h"
#include "menus/info_pages.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr int UI_MOVES_TITLE = 130, UI_LEARN_TITLE = 136, UI_INFO_TITLE = 319;
constexpr int UI_EXPERIENCE = 815, UI_FIRST_OWNER = 816, UI_NICKNAME = 817, UI_CHANGE_FORM = 818;

// Themes 0 and 1 get the dark inks for light cards, the rest the light inks.
constexpr int LIGHT_THEMES = 2;
constexpr int CARD_BORDER = 5;

constexpr Sprite spr_info_stage{"spr_info_stage"};
constexpr Sprite spr_info_tabs{"spr_info_tabs"};
constexpr int TAB_COUNT = 4;
// Indexed by InfoPage, so it must keep that order and have an entry for every page. Learning
// shares tab 1 with the moves, and editing points shares tab 2 with viewing them.
constexpr int TAB_OF_PAGE[] = {0, 1, 1, 2, 2, 3};

/// The frames of spr_status_effects that follow the four ailments.
enum Mark { MARK_UNIQUE = 4, MARK_DARK, MARK_FULL_BOND, MARK_REBORN };

constexpr Point PICTURE{49, 61};
constexpr double FORM_CHANGE_SPEED = 0.18;

std::string title(InfoPage page) {
    if (page == INFO_PAGE_LEARN) return ui_text(UI_LEARN_TITLE);
    return game.species + " " + ui_text(page == INFO_PAGE_MOVES ? UI_MOVES_TITLE : UI_INFO_TITLE);
}

void draw_header(InfoPage page) {
    put_sprite(0, 0, spr_party);
    put_text(6, 7, to_upper(title(page)), {.ink = CREAM, .width = 150});
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        // The four plain tabs come first in the sprite, then the four chosen ones. On the learn
        // page tab 1 takes frame 5, the others 0, 2 and 3.
        put_sprite(173 + 20 * tab, 1, spr_info_tabs, tab == TAB_OF_PAGE[page] ? TAB_COUNT + tab : tab);
    }
}

void draw_picture(const InfoView& screen) {
    const double progress = static_cast<double>(screen.wobble) / InfoView::WOBBLE_FRAMES;
    // One full swing that fades out: at wobble 3 of 18 the sine is 0.87 and the fading 0.83, which
    // moves the picture 3 pixels and tilts it about 4 degrees. At 18, the resting value, the sway
    // is 0.
    const double sway = std::sin(2 * std::numbers::pi * progress) * (1 - progress);
    put_creature({PICTURE.x + round(4 * sway), PICTURE.y + next_hobble()}, shown_species(screen.mon()),
                 screen.mon().variant, {.angle = -6 * sway});

    const FormChange& change = screen.form_change;
    // The smoke belongs to the row that changes, so it is not drawn over another creature shown
    // meanwhile. With 80 frames left it shows frame 0, with 1 left frame 14.
    if (change.frames_left > 0 && change.row == screen.row) {
        put_centred(PICTURE, spr_form_change, round((FormChange::FRAMES - change.frames_left) * FORM_CHANGE_SPEED));
    }
}

void draw_marks(const monster_record& mon) {
    Point place{14, 98};
    if (mon.variant != VARIANT_NORMAL) {
        put_centred(place, spr_status_effects,
                    mon.dark()                           ? MARK_DARK
                    : mon.variant <= VARIANT_LAST_UNIQUE ? MARK_UNIQUE
                                                         : MARK_REBORN);
        // Only a drawn mark moves the place on, so a full bond without a variant mark takes the
        // first place.
        place.x += 11;
    }
    if (affinity_total(mon) == MAX_AFFINITY_TOTAL) put_centred(place, spr_status_effects, MARK_FULL_BOND);
}

void draw_stats(const monster_record& mon) {
    const ThemeInks& inks = theme_inks();
    put_card(SIDE_CARD);
    // The elements are those of the form on show, while the figures below come from the creature's
    // own record.
    const species_record& shown = mondex[shown_species(mon)];
    put_element({108, 27}, shown.element1, inks.text);
    put_element({170, 27}, shown.element2, inks.text);
    if (mon.status != STATUS_NONE) put_centred({239, 27}, spr_status_effects, mon.status - STATUS_BURN);

    put_health_bar({101, 35, 146, 6}, mon);
    put_well({101, 42, 146, 61});
    for (const Stat stat : ALL_STATS) {
        // Rows are 9.6 apart and rounded only when drawn, so the error does not add up: the row of
        // stat 1 is at 57.6 and drawn at 58.
        const double y = 48 + 9.6 * static_cast<int>(stat);
        put_text(107, round(y), to_upper(stat_name_string[stat]) + ":", {.ink = inks.label});
        put_text(242, round(y), stat == STAT_MAX_HP ? health_text(mon) : std::to_string(GET_STAT(mon, stat)),
                 {.ink = inks.text, .align = ALIGN_RIGHT});
    }
}

void draw_history(const InfoView& screen) {
    const ThemeInks& inks = theme_inks();
    const monster_record& mon = screen.mon();
    const Pen label{.ink = inks.label, .align = ALIGN_RIGHT, .width = 84};
    put_text(95, 118, ui_text(UI_EXPERIENCE), label);
    put_experience_bar({101, 115, 40, 6}, mon);
    put_text(145, 118, fmt::format("{}/{}", round(mon.experience), exp_needed(mon.level)), {.ink = inks.text});
    put_text(95, 131, ui_text(UI_FIRST_OWNER), label);
    put_text(101, 131, fitted(OBC_MONSTER_OT(screen.row), 144), {.ink = inks.text});
}

// Takes the place of the history in the bottom card. Every entry but NICKNAME is drawn as the
// change of form, so the caller must keep CLOSED out. The cursor points at what would change, the
// name or the picture.
void draw_summary_menu(SummaryEntry entry) {
    const bool on_name = entry == SummaryEntry::NICKNAME;
    put_chosen_line({56, on_name ? 112.0 : 125.0, 144, 13});
    put_text(69, 118, ui_text(UI_NICKNAME), {.ink = on_name ? INK : theme_inks().text});
    put_text(69, 131, ui_text(UI_CHANGE_FORM), {.ink = on_name ? theme_inks().text : INK});
    put_sprite(on_name ? 14 : 19, on_name ? 24 : PICTURE.y, spr_cursor);
}

void put_themed(Rect area, int part) {
    alpha(1);
    // Each part has a block of MENU_THEME_COUNT frames, one per theme: with theme 3 a card is
    // frame 3 and a well frame 11. A theme of 8 or more would run into the next part's block.
    draw_panel(spr_monster_info, part * MENU_THEME_COUNT + game.menu_theme, on_screen(area), CARD_BORDER);
}

}  // namespace

const ThemeInks& theme_inks() {
    static constexpr ThemeInks ON_LIGHT{INK, hex(0x5C3F9C), INK_SOFT};
    static constexpr ThemeInks ON_DARK{WHITE, hex(0xFFE27A), hex(0xAEB0C8)};
    return game.menu_theme < LIGHT_THEMES ? ON_LIGHT : ON_DARK;
}

void put_card(Rect area) { put_themed(area, 0); }
void put_well(Rect area) { put_themed(area, 1); }

void put_note(Rect area, std::string_view words, int width) {
    constexpr int MARGIN = 2;
    Rect box = between_touch_buttons(
        {area.x + std::floor((area.width - width) / 2), area.y + MARGIN, 1.0 * width, area.height - 2 * MARGIN});
    // wrap_text is given no font, so the menu font has to be set before the lines are counted.
    // Words too tall for the box leave no spare room, and put_text_box then tries the small font.
    font(menu_font());
    const double spare = std::max(0.0, box.height - std::ssize(wrap_text(words, box.width)) * LINE_STEP);
    box.y += std::floor(spare / 2) - 1;
    put_text_box(box, words, {.ink = theme_inks().text, .align = ALIGN_CENTER});
}

void draw_creature_card(const InfoView& screen) {
    const monster_record& mon = screen.mon();
    put_card({4, 17, 91, 90});
    put_text(PICTURE.x, 24, fitted(monster_name(mon), 82), {.ink = theme_inks().text, .align = ALIGN_CENTER});
    // The stage comes before the picture, or it would cover the creature's feet.
    put_centred(PICTURE, spr_info_stage, game.menu_theme);
    draw_picture(screen);
    put_text(89, 98, ui_text(UI_LEVEL_SHORT) + std::to_string(mon.level),
             {.ink = theme_inks().text, .align = ALIGN_RIGHT});
    draw_marks(mon);
}

void draw_summary_page(const InfoView& screen) {
    draw_creature_card(screen);
    draw_stats(screen.mon());
    put_card(BOTTOM_CARD);
    screen.entry == SummaryEntry::CLOSED ? draw_history(screen) : draw_summary_menu(screen.entry);
}

void draw_info(const InfoView& screen) {
    draw_scrolling_backdrop(spr_party_background, game.menu_theme);
    draw_header(screen.page);
    switch (screen.page) {
        case INFO_PAGE_SUMMARY: return draw_summary_page(screen);
        case INFO_PAGE_MOVES: return draw_moves_page(screen);
        case INFO_PAGE_LEARN: return draw_learn_page(screen);
        case INFO_PAGE_POINTS:
        case INFO_PAGE_POINTS_EDIT: return draw_points_page(screen);
        case INFO_PAGE_ELEMENTS: return draw_elements_page(screen);
    }
}

}  // namespace vorlani
