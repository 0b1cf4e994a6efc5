/*
 * Paints what the player sees while choosing in battle. The cursors and the pending move are read
 * from a Battle that is never changed here, so moving a cursor happens elsewhere and shows at the
 * next draw. Each menu wraps the battle in a Painter and shifts its origin with at(), so that
 * panels and their contents are placed by local coordinates. Text is measured in the font it will
 * be written in, because panel widths and line breaks depend on the language.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/lines.h"
#include "battle/rules/action.h"
#include "battle/screen/layout.h"
#include "battle/screen/painter.h"
#include "battle/screen/screen.h"
#include "data/colors.h"
#include "data/game_state.h"
#include "foundation/input.h"
#include "runtime/utf8.h"

// The four menus in which the player decides: command, move, target and captal.

namespace vorlani {
namespace {

constexpr Sprite spr_battle_pointer{"spr_battle_pointer"};
constexpr Sprite spr_battle_row{"spr_battle_row"};

/// The command panel's first frame, the baseline of its first row and the step between rows. Hangul stands nearly
/// ten pixels tall: its rows lie a pixel further apart, so that they and the chosen row's bar keep some air.
struct CommandRows {
    int first_frame, first_baseline, step;
};
// The chosen command is added to first_frame, so command 1 shows frame 3, or 7 in Hangul. The
// second row's baseline is 119 in both, and the wider step spreads the others around it.
constexpr CommandRows LATIN_COMMANDS{2, 109, 10}, HANGUL_COMMANDS{6, 108, 11};
constexpr int FRAME_MOVE_PANEL = 1;
constexpr int FRAME_CURSOR_DOWN = 1, FRAME_CURSOR_CHOSEN = 4;
// These are frame numbers of spr_bonus_indicator, so their order has to match the sheet.
enum TipFrame { TIP_STRONG, TIP_WEAK, TIP_NEUTRAL, TIP_INFO };

/// Left of the command panel, which stands on the message box: a wider line would run on under it.
constexpr Rect PROMPT_AREA{6, MESSAGE_TOP, MENU_LEFT - 12, SCREEN_HEIGHT - MESSAGE_TOP};
constexpr int CAPTAL_ROW = 11;

constexpr int GRID_LEFT = 62, MOVE_WIDTH = 97, MOVE_HEIGHT = 17;
constexpr int DESCRIPTION_WIDTH = 134;

/// Above the small figure of the enemy, in a battle on the map.
constexpr Point TIP_ON_MAP{112, 72};

// The middle of the figure's top edge, from which pointers are placed.
Point above_figure(Point centre) { return {centre.x, centre.y - FIGURE_SIZE / 2}; }

std::string command_prompt(const monster_record& mon) {
    // Japanese uses the part with the name alone; other languages put an opening phrase and a
    // space before it.
    const std::string ending = line_about(monster_name(mon), LINE_PROMPT_END);
    return text_state.language == LANG_JAPANESE ? ending : ui_text(LINE_PROMPT_START) + " " + ending;
}

/// "4", "2", ".5", ".25" or "0".
std::string multiplier_text(double multiplier) {
    const std::string number = number_text(multiplier);
    // Dropping the first character turns "0.5" into ".5". A plain "0" has no point after it and
    // stays whole.
    return number.starts_with("0.") ? number.substr(1) : number;
}

/// Over a lone enemy, and for one of a pair on the inner side of the pointer.
Point tip_corner(const Battle& battle, Side target, double width) {
    constexpr int BESIDE_POINTER = 8;
    const Point top = game.world_battle ? TIP_ON_MAP : Point{figure_centre(battle, target).x, 1};
    // Half the width is floored to keep a tip of odd width on whole pixels. For a pair, a tip 30
    // wide starts at 48 when the lead's figure is centred on 40, and ends at 112 when the second's
    // is centred on 120.
    if (!battle.paired(target)) return {top.x - std::floor(width / 2), top.y};
    return {is_lead(target) ? top.x + BESIDE_POINTER : top.x - BESIDE_POINTER - width, top.y};
}

void draw_tip(const Battle& battle, Side target, double multiplier) {
    // A neutral multiplier gets no words, and the tag shrinks to 17 pixels around its indicator.
    const std::string words = multiplier == 1 ? "" : multiplier_text(multiplier) + "x Dmg";
    // Set before text_width is called, so that the tag is measured in the font its words are
    // written in.
    font(FONT_SMALL);
    // The words start at 14, so 19 leaves five pixels free to their right.
    const double width = words.empty() ? 17 : 19 + text_width(words);
    const Painter tag = Painter(battle).at(tip_corner(battle, target, width));

    tag.panel({0, 0, width, 15}, PANEL_DARK);
    tag.sprite(3, 2, spr_bonus_indicator, multiplier > 1 ? TIP_STRONG : multiplier < 1 ? TIP_WEAK : TIP_NEUTRAL);
    // The ink marks the extremes: red below 0.5 and blue at exactly 4. At 0.5 or 2 the words stay
    // white, and the indicator's frame alone tells weak from strong.
    const Color ink = multiplier < 0.5 ? col[RAMP_RED][1] : multiplier == 4 ? col[RAMP_BLUE][1] : WHITE;
    tag.write(14, 9, words, {.font = FONT_SMALL, .ink = ink, .in_every_language = true});
}

double tip_multiplier(const Battle& battle, const move_record& move, Side target) {
    // A move without power deals no hit to multiply, so it counts as neutral whatever its element.
    return move.power > 0 ? effectiveness(battle, move, target) : 1;
}

/// The long names of some languages are set in narrow capitals.
void write_move_name(const Painter& place, double x, double baseline, const std::string& name, Color ink) {
    const bool narrow = text_state.running_lang;
    place.write(x, baseline, narrow ? to_upper(name) : name, {narrow ? FONT_CAPS : FONT_MAIN, ink});
}

void draw_move_grid(const Battle& battle) {
    for (int slot = 0; slot < MOVE_SLOTS; ++slot) {
        const MoveSlot& held = battle.mon(battle.attacking).moves[slot];
        const bool chosen = slot == battle.move_cursor();
        // Slots fill row by row. Slot 3 is in the second column and second row, at x 62 + 97 = 159
        // and 18 pixels below MESSAGE_TOP.
        const Painter button = Painter(battle).at({static_cast<double>(GRID_LEFT + slot % 2 * MOVE_WIDTH),
                                                   static_cast<double>(MESSAGE_TOP + 1 + slot / 2 * MOVE_HEIGHT)});
        // One pixel taller than the step between rows, so the borders of neighbouring rows overlap
        // instead of doubling.
        button.panel({0, 0, MOVE_WIDTH, MOVE_HEIGHT + 1}, chosen ? PANEL_SELECTED : PANEL_PLAIN);
        if (chosen) button.sprite(-3, 5, spr_cursor_white, FRAME_CURSOR_CHOSEN);
        // An empty slot has no entry to look up in movedex, so it gets dashes and no icon.
        if (!held.empty()) button.sprite(4, 2, spr_icon_types, movedex[held.move].element);
        write_move_name(button, 18, 11, held.empty() ? "---" : move_name(held.move), INK);
    }
}

void draw_move_description(const Battle& battle, int move) {
    const int line_step = text_state.language == LANG_KOREAN ? 11 : text_state.language == LANG_JAPANESE ? 9 : 7;
    // Kept in a variable because the wrapped lines are views: the text has to outlive the loop
    // that writes them.
    const std::string description = move_description(move);
    use_font(FONT_SMALL);
    const std::vector<std::string_view> lines = wrap_text(description, DESCRIPTION_WIDTH);
    // Three lines at a step of 7 make a box 32 pixels tall.
    const double height = line_step * std::ssize(lines) + 11;

    // The height is taken off the top, so the box grows upwards and its foot stays at MESSAGE_TOP
    // + 2, one pixel over the panel of figures below.
    const Painter box = Painter(battle).at({GRID_LEFT, MESSAGE_TOP + 2 - height});
    box.panel({0, 0, DESCRIPTION_WIDTH + 10, height}, PANEL_ACCENT);
    box.sprite(-4, -3, spr_bonus_indicator, TIP_INFO);
    for (int line = 0; line < std::ssize(lines); ++line) {
        box.write(5, 3 + (line + 1) * line_step, lines[line], {FONT_SMALL, WHITE});
    }
}

void draw_move_figures(const Battle& battle, int move) {
    const auto figure = [](int line, int value) {
        // A value of -1 stands for no figure and is shown as dashes.
        return ui_text(line) + " " + (value == -1 ? "--" : std::to_string(value));
    };
    const move_record& record = movedex[move];
    const Painter box = Painter(battle).at({GRID_LEFT, MESSAGE_TOP + 1});
    constexpr int SECOND_COLUMN = 104, TOP = 14, BOTTOM = 26;

    // As large as the four buttons of the grid together, whose place it takes.
    box.panel({0, 0, 2 * MOVE_WIDTH, 2 * MOVE_HEIGHT + 1}, PANEL_PLAIN);
    write_move_name(box, 6, TOP, '"' + move_name(move) + '"', INK_SELECTED);
    // Written without the helper above, which would turn a priority of -1 into dashes.
    box.write(SECOND_COLUMN, TOP, fmt::format("{} {}", ui_text(LINE_PRIORITY), record.priority), {});
    box.write(6, BOTTOM, figure(LINE_POWER, record.power), {});
    box.write(SECOND_COLUMN, BOTTOM, figure(LINE_ACCURACY, record.accuracy), {});
}

bool acts_on_target(const move_record& move) {
    // Any one of these is enough for the target menu to point at the enemy. A move with none of
    // them is shown as aimed at its user.
    return move.power > 0 || move.status > 0 || move.flinches || move.target_stages != PerStage<int>{};
}

/// The item's name stands out. A prompt too long for one line takes one for each of its three pieces.
void draw_throw_prompt(const Painter& screen, int captal) {
    // The spaces sit on the outer pieces, so the item's name can be coloured by itself and the
    // three still join into one sentence.
    const std::string pieces[] = {ui_text(LINE_THROW_PROMPT_START) + " ", item_name(captal),
                                  " " + ui_text(LINE_THROW_PROMPT_END)};
    use_font(FONT_MAIN);
    const int width = text_width(pieces[0] + pieces[1] + pieces[2]);
    const double middle = PROMPT_AREA.x + PROMPT_AREA.width / 2;
    constexpr int BASELINE = MESSAGE_TOP + 21;

    double x = middle - width / 2;
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        const Color ink = piece == 1 ? INK_HIGHLIGHT : CREAM;
        // On one line each piece starts where the last one ended. Otherwise the pieces are centred
        // on lines of their own, the name on BASELINE and the others one LINE_STEP above and
        // below.
        if (width <= PROMPT_AREA.width) {
            screen.write(x, BASELINE, pieces[piece], {FONT_MAIN, ink});
            x += text_width(pieces[piece]);
        } else {
            // Trimmed, since a leading or trailing space would push the centred text aside.
            screen.write(middle, BASELINE + (piece - 1) * LINE_STEP, trim(pieces[piece]),
                         {FONT_MAIN, ink, ALIGN_CENTER});
        }
    }
}

}  // namespace

void draw_command_menu(const Battle& battle) {
    const Painter screen(battle);
    screen.write_centred(PROMPT_AREA, command_prompt(battle.mon(battle.attacking)), CREAM);
    const CommandRows& rows = text_state.language == LANG_KOREAN ? HANGUL_COMMANDS : LATIN_COMMANDS;
    screen.sprite(0, 0, spr_battle, rows.first_frame + battle.command);
    for (int row = 0; row < COMMAND_COUNT; ++row) {
        const int indent = row == battle.command ? 3 : 0;
        screen.write(MENU_LEFT + 18 + indent, rows.first_baseline + row * rows.step, ui_text(LINE_FIRST_COMMAND + row),
                     {FONT_SMALL});
    }
    // With two creatures out, an arrow shows which one the command is for.
    if (battle.paired(SIDE_PLAYER)) {
        const Point head = above_figure(figure_centre(battle, battle.attacking));
        screen.sprite(head.x - 4, head.y - 6, spr_cursor_white, FRAME_CURSOR_DOWN);
    }
    // The cards appear while the party command is under the cursor, and holding Tab keeps them
    // off.
    if (battle.command == COMMAND_PARTY && !held(KEY_TAB)) draw_team_cards(battle);
}

void draw_move_menu(const Battle& battle) {
    const Painter screen(battle);
    const MoveSlot& slot = battle.mon(battle.attacking).moves[battle.move_cursor()];
    screen.sprite(0, 0, spr_battle_main, FRAME_MOVE_PANEL);
    // Leaves before movedex is read, as an empty slot names no move. The grid is still drawn, so
    // the cursor can be seen moving on.
    if (slot.empty()) return draw_move_grid(battle);

    const move_record& move = movedex[slot.move];
    screen.sprite(5, MESSAGE_TOP + 5, spr_move_type, move.category);
    screen.sprite(44, MESSAGE_TOP + 5, spr_icon_types, move.element);
    // Aligned right, so the count ends at 56, short of the grid at 62, however many digits it has.
    screen.write(56, MESSAGE_TOP + 29, fmt::format("{} {}/{}", ui_text(LINE_MANA), slot.uses, move.uses),
                 {FONT_SMALL, CREAM, ALIGN_RIGHT});

    // The details replace both the grid and the tip.
    if (battle.move_info) {
        draw_move_description(battle, slot.move);
        draw_move_figures(battle, slot.move);
        return;
    }
    draw_move_grid(battle);
    // With two enemies the multiplier depends on which is aimed at, so the tip waits for the
    // target menu.
    if (game.battle_tips && !battle.paired(SIDE_ENEMY))
        draw_tip(battle, SIDE_ENEMY, tip_multiplier(battle, move, SIDE_ENEMY));
}

void draw_target_menu(const Battle& battle) {
    const Painter screen(battle);
    screen.write_centred({0, MESSAGE_TOP, SCREEN_WIDTH, PROMPT_AREA.height}, ui_text(LINE_CHOOSE_TARGET), CREAM);

    // The move is read from the side's state here, not from the move cursor, so it has to be
    // stored before this menu opens.
    const move_record& move = movedex[battle.sides[battle.attacking].monster_attack];
    const Side pointed_at = acts_on_target(move) ? battle.sel_defending_mon : battle.attacking;
    const Point head = above_figure(figure_centre(battle, pointed_at));
    screen.sprite(head.x, head.y + battle.mon_hop, spr_battle_pointer);

    const double multiplier = tip_multiplier(battle, move, battle.sel_defending_mon);
    // A move pointed at its user has no power and so a multiplier of 1, which keeps a tip from
    // appearing over an enemy it does not touch.
    if (game.battle_tips && multiplier != 1) draw_tip(battle, battle.sel_defending_mon, multiplier);
}

void draw_captal_list(const Battle& battle) {
    // Needs at least one captal in the list and a cursor within it.
    draw_throw_prompt(Painter(battle), battle.captals[battle.captal_cursor].item);

    // A short list still fills the message area. A longer one adds 11 pixels a row and, being
    // anchored to the bottom of the screen, grows upwards.
    const double height = std::max<double>(PROMPT_AREA.height, std::ssize(battle.captals) * CAPTAL_ROW + 8);
    const Painter list = Painter(battle).at({MENU_LEFT, SCREEN_HEIGHT - height});
    list.panel({0, 0, SCREEN_WIDTH - MENU_LEFT, height}, PANEL_PLAIN);
    for (int index = 0; index < std::ssize(battle.captals); ++index) {
        const auto [item, count] = battle.captals[index];
        const bool chosen = index == battle.captal_cursor;
        const Painter row = list.at({0, 3.0 + index * CAPTAL_ROW});
        if (chosen) {
            row.sprite(3, 0, spr_battle_row);
            row.sprite(-3, 2, spr_cursor_white, FRAME_CURSOR_CHOSEN);
        }
        const int indent = chosen ? 3 : 0;
        // The item's number doubles as the frame, so the sheet has to follow the numbering of the
        // items.
        row.sprite(5 + indent, 0, spr_captals_mini, item);
        row.write(19 + indent, 9, fmt::format("X {}", count), {});
    }
}

}  // namespace vorlani
