/*
 * Draws one frame of the trade or battle centre from a CodeCenterView and the game state, and
 * changes neither. draw_code_center() lays down the header, except while customizing, and then
 * calls one function for the state; the windows come after the header because their title tab
 * overlaps it. The lists and answers are placed by the same row numbers and enum values that the
 * key handling uses, so their order has to agree with it.
 */
#include "menus/code_center_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/game_state.h"
#include "foundation/dialogue.h"
#include "menus/creature_art.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr int UI_LEAVE = 618, UI_TRADE_HEADER = 620, UI_BATTLE_HEADER = 621;
constexpr int UI_SEND = 622, UI_RECEIVE = 623, UI_COPY_TEAM = 624, UI_FIGHT_TEAM = 625, UI_ROOT_HINT = 627;
constexpr int UI_SEND_QUESTION = 629, UI_SEND_HINT = 631, UI_CAP_IS = 632, UI_CAP_QUESTION = 633, UI_GO_ON = 634;
// The UI_FIRST_ numbers begin runs of texts that are reached by adding an index. Labels take 641
// to 643 and music starts at 644, so a fifth piece of music would read 648, which is the hint.
constexpr int UI_CUSTOMIZE = 639, UI_FIRST_CUSTOM_LABEL = 641, UI_FIRST_MUSIC = 644, UI_CUSTOMIZE_HINT = 648;
constexpr int UI_TRADE_QUESTION = 649, UI_TAKE_BACK = 651, UI_SEND_EXPLAINED = 653, UI_INCOMING = 654;
constexpr int UI_OUTGOING = 655, UI_OUTBOX = 656, UI_REMATCH_WITH = 660, UI_REMATCH = 661;
constexpr int UI_TRADE_CENTER = 829, UI_BATTLE_CENTER = 830, UI_CHOOSE_CREATURE = 831;

constexpr Color GREY = hex(0x808080), YELLOW = hex(0xFFFF00), RED = hex(0xFF0000);
constexpr int NAME_WIDTH = 84, LONG_NAME_WIDTH = 120;
constexpr double CENTRE = SCREEN_WIDTH / 2;
constexpr Sprite spr_code_center_emblem{"spr_code_center_emblem"};

void draw_header(const CodeCenterView& screen) {
    put_rectangle({0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, BLACK, 0.85);
    put_text(5, 6, ui_text(screen.trading() ? UI_TRADE_HEADER : UI_BATTLE_HEADER), {.ink = WHITE, .width = 128});
    put_rectangle({4, 13, SCREEN_WIDTH - 8, 1}, WHITE);
}

/// The window, with its title on a tab that rises into the header.
void draw_window(int title) {
    put_panel({2, 16, 253, 127}, PANEL_WINDOW);
    // The tab reaches from 2 to 20, over the header's line at 13 and the window's top edge at 16,
    // so it is drawn after both.
    put_panel({140, 2, 106, 18}, PANEL_ACCENT);
    put_text(193, 10, ui_text(title), {.ink = CREAM, .align = ALIGN_CENTER, .width = 98});
}

void draw_window(const CodeCenterView& screen) { draw_window(screen.trading() ? UI_TRADE_CENTER : UI_BATTLE_CENTER); }

/// The lines are centred on `middle` as a block.
void put_block(double middle, std::string_view words, double width, Color ink = INK) {
    // The font is set first because the wrapping is measured in it, and the number of lines
    // decides where the first one goes. With three lines the first stands one LINE_STEP above the
    // middle.
    font(menu_font());
    const int lines = wrap_text(words, width).size();
    put_paragraph(CENTRE, middle - (lines - 1) * LINE_STEP / 2, words,
                  {.ink = ink, .align = ALIGN_CENTER, .width = width});
}

// `x` is the middle of the panel and `y` its top. At (200, 24) the panel spans 153 to 248 across
// and ends at 116, above the hint.
void OBC_DRAW_OUTBOX(double x, double y) {
    const transfer_record& mon = game.obc_outbox;
    put_panel({x - 47, y, 95, 92}, PANEL_DARK);
    put_text(x, y + 8, ui_text(UI_OUTBOX), {.ink = YELLOW, .align = ALIGN_CENTER, .width = 88});
    put_creature({x, y + 41}, mon.species, mon.variant);
    put_text(x, y + 74, fitted(OBC_OUTBOX_NAME(), 88), {.ink = WHITE, .align = ALIGN_CENTER});
    put_text(x, y + 84, to_upper(level_text(mon.level)), {.ink = WHITE, .font = FONT_SMALL, .align = ALIGN_CENTER});
}

// The order has to match TradeRow and BattleRow, because choose_root_row() acts on the row number
// alone. The first trade row changes with the outbox, by the same test that decides between
// sending and taking back.
std::vector<std::string> root_rows(const CodeCenterView& screen) {
    if (screen.trading()) {
        return {ui_text(OBC_OUTBOX_FILLED() ? UI_TAKE_BACK : UI_SEND), ui_text(UI_RECEIVE), ui_text(UI_LEAVE)};
    }
    const std::string& opponent = game.obc_last_battle_name;
    const std::string rematch =
        opponent.empty() ? ui_text(UI_REMATCH) : ui_text(UI_REMATCH_WITH) + " " + fitted(opponent, LONG_NAME_WIDTH);
    return {ui_text(UI_COPY_TEAM), ui_text(UI_FIGHT_TEAM), rematch, ui_text(UI_CUSTOMIZE), ui_text(UI_LEAVE)};
}

void draw_root(const CodeCenterView& screen) {
    draw_window(screen);
    const std::vector<std::string> rows = root_rows(screen);
    // Both lists fill about the same height: three rows of 31 end at 116, five rows of 18 at 113.
    const double step = screen.trading() ? 31 : 18, width = screen.trading() ? 140 : 184;
    for (int row = 0; row < std::ssize(rows); ++row) {
        const Rect area{9, 24 + step * row, width, step - 1};
        // The half is cut to a whole number so that text lands on whole pixels: a row 30 high puts
        // it 14 below the top, a row 17 high puts it 8 below.
        const double middle = area.y + static_cast<int>(area.height - 1) / 2;
        // Greying goes by the code, not by the name, so an opponent without a name can still be
        // fought again. A grey row can be chosen too, and then answers with a message.
        const bool unavailable = !screen.trading() && row == TEAM_REMATCH && game.obc_last_battle_code.empty();
        put_panel(area, row == screen.cursor ? PANEL_SELECTED : PANEL_PLAIN);
        if (row == screen.cursor) put_text(14, middle, ">");
        // The text keeps 11 pixels free on each side, so it begins at 20 at the earliest and
        // clears the arrow at 14.
        put_text(area.x + width / 2, middle, rows[row],
                 {.ink = unavailable ? GREY : INK, .align = ALIGN_CENTER, .width = width - 22});
    }
    if (screen.trading() && OBC_OUTBOX_FILLED()) {
        OBC_DRAW_OUTBOX(200, 24);
    } else {
        // Centred between the right end of the rows and 248, which gives 198.5 for trading and
        // 220.5 for battling.
        put_centred({(9 + width + 248) / 2, 69}, spr_code_center_emblem, static_cast<int>(screen.center));
    }
    put_block(126, ui_text(UI_ROOT_HINT), SCREEN_WIDTH - 20, INK_SOFT);
}

void draw_side_panel(const monster_record& mon) {
    put_panel({139, 23, 109, 114}, PANEL_INSET);
    put_creature({194, 53}, mon.species, mon.variant);
    // Starts at 1 so that the division below holds even if every stat is 0.
    int best = 1;
    for (const Stat stat : ALL_STATS) best = std::max(best, GET_STAT(mon, stat));
    for (const Stat stat : ALL_STATS) {
        const double middle = 86 + 9 * static_cast<int>(stat);
        put_text(146, middle, to_upper(stat_name_string[stat]) + ": ", {.ink = INK_SOFT, .font = FONT_SMALL});
        put_text(202, middle, std::to_string(GET_STAT(mon, stat)), {.font = FONT_SMALL, .align = ALIGN_RIGHT});
        // Bars are measured against the creature's own highest stat, so they compare its stats
        // with each other and not with another creature's. With a best of 80, a stat of 30 gives
        // 13.5, drawn as 14 of 36 pixels; rounding up leaves at least one pixel for anything above
        // 0.
        put_rectangle({206, middle - 1, std::ceil(36.0 * GET_STAT(mon, stat) / best), 3}, INK_SELECTED);
    }
}

void draw_pick_row(int row, bool chosen) {
    const monster_record& mon = game.monsters[row];
    const double top = 23 + 19 * row;
    // Drawn first, so that the pictures and the text lie on top of it.
    if (chosen) put_chosen_line({7, top, 131, 19});
    if (mon.empty()) return put_text(57, top + 9, "---", {.ink = GREY});
    put_portrait_strip({28, top + 9}, mon.species, 17);
    put_mini({47, top + 9}, mon.species, mon.variant);
    put_text(57, top + 5, fitted(monster_name(mon), NAME_WIDTH));
    put_text(57, top + 14, to_upper(level_text(mon.level)), {.ink = INK_SOFT, .font = FONT_SMALL});
}

void draw_pick(const CodeCenterView& screen) {
    draw_window(UI_CHOOSE_CREATURE);
    for (int row = 0; row < PARTY_SIZE; ++row) draw_pick_row(row, row == screen.cursor);
    // The cursor may rest on an empty row, which has no stats to show.
    if (!game.monsters[screen.cursor].empty()) draw_side_panel(game.monsters[screen.cursor]);
}

void draw_confirm_send(const monster_record& mon) {
    constexpr double LEFT = 12, WIDTH = 120;
    draw_window(UI_CHOOSE_CREATURE);
    const std::string question = fill_slots(ui_text(UI_SEND_QUESTION), {fitted(monster_name(mon), NAME_WIDTH)});
    const int lines = put_paragraph(LEFT, 31, question, {.ink = INK_SELECTED, .width = WIDTH});
    // Placed by the number of lines the question took, with 5 pixels more than a plain line step
    // between them.
    put_paragraph(LEFT, 36 + lines * LINE_STEP, ui_text(UI_SEND_EXPLAINED), {.width = WIDTH});
    put_paragraph(LEFT, 120, ui_text(UI_SEND_HINT), {.ink = INK_SOFT, .width = WIDTH});
    draw_side_panel(mon);
}

void draw_answers(int chosen) {
    for (const int answer : {YESNO_YES, YESNO_NO}) {
        // The enum value gives the place: 0 puts the left edge at 68 and 1 puts it at 130, leaving
        // 4 pixels between the buttons.
        const double left = 68 + 62 * answer;
        put_panel({left, 117, 58, 18}, answer == chosen ? PANEL_SELECTED : PANEL_PLAIN);
        if (answer == chosen) put_text(left + 6, 125, ">");
        put_text(left + 30, 125, ui_text(answer == YESNO_YES ? UI_YES : UI_NO), {.align = ALIGN_CENTER});
    }
}

void draw_level_cap(const CodeCenterView& screen) {
    const receive_check& offer = screen.offer;
    draw_window(screen);
    put_creature({CENTRE, 52}, offer.mon.species, offer.mon.variant);
    // This state is entered only when the offer has a capped level, so the number is a real level
    // here and not NONE.
    const std::string cap = std::to_string(offer.capped_level);
    put_text(CENTRE, 92, fill_slots(ui_text(UI_CAP_IS), {cap}), {.align = ALIGN_CENTER, .width = 236});
    put_text(CENTRE, 105, fill_slots(ui_text(UI_CAP_QUESTION), {cap}), {.align = ALIGN_CENTER, .width = 236});
    draw_answers(screen.cursor);
}

void draw_confirm_trade(const CodeCenterView& screen) {
    const transfer_record& incoming = screen.offer.mon;
    // A creature without a nickname goes by the name of its species.
    const std::string name = incoming.nickname.empty() ? species_name(incoming.species) : incoming.nickname;
    draw_window(UI_TRADE_CENTER);
    // The outgoing creature is mirrored, so the two pictures are turned opposite ways.
    // read_offer() lets no trade get this far with an empty outbox.
    put_creature({64, 50}, game.obc_outbox.species, game.obc_outbox.variant, {.xscale = -1});
    put_centred({CENTRE, 50}, spr_code_center_emblem, static_cast<int>(CodeCenter::TRADE));
    put_creature({192, 50}, incoming.species, incoming.variant);

    Pen pen{.align = ALIGN_CENTER, .width = 236};
    put_text(CENTRE, 85, fill_slots(ui_text(UI_INCOMING), {fitted(name, LONG_NAME_WIDTH)}), pen);
    put_text(CENTRE, 109, ui_text(UI_TRADE_QUESTION), pen);
    // The pen is shared, so the red line is drawn last although it stands between the other two.
    pen.ink = RED;
    put_text(CENTRE, 97, fitted(OBC_OUTBOX_NAME(), LONG_NAME_WIDTH) + " " + ui_text(UI_OUTGOING), pen);
    draw_answers(screen.cursor);
}

void draw_message(const CodeCenterView& screen) {
    draw_window(screen);
    put_centred({CENTRE, 92}, spr_code_center_emblem, static_cast<int>(screen.center));
    // The block grows up and down from 44 as the message gets longer, while the emblem stays where
    // it is.
    put_block(44, screen.message, 200);
    put_text(CENTRE, 129, ui_text(UI_GO_ON), {.ink = GREY, .align = ALIGN_CENTER});
}

void draw_customize(int cursor) {
    put_sprite(0, 0, spr_battlebacks, game.obc_cfg_bg);
    put_sprite(0, 0, spr_battle, 1);
    // put_sprite() counts from the corner of the screen, but this call takes a position in the
    // room, hence the added origin.
    paint_from_index(screen_origin().x + 192, screen_origin().y + 56, spr_trainers_battle, game.obc_cfg_img, 0);

    // In the order of CustomRow, like the settings that customize() changes. Settings count from 0
    // and are shown from 1, so a background of 0 reads as "1/" and the total.
    const std::string values[CUSTOM_ROWS] = {fmt::format("{}/{}", game.obc_cfg_bg + 1, OBC_ARENA_COUNT),
                                             fmt::format("{}/{}", game.obc_cfg_img + 1, OBC_PICTURE_COUNT),
                                             ui_text(UI_FIRST_MUSIC + game.obc_cfg_bgm)};
    put_rectangle({0, 0, 120, 108}, BLACK, 0.6);
    put_text(60, 10, ui_text(UI_CUSTOMIZE), {.ink = WHITE, .align = ALIGN_CENTER, .width = 104});
    put_rectangle({8, 17, 104, 1}, WHITE);
    for (int row = 0; row < CUSTOM_ROWS; ++row) {
        const Pen pen{.ink = row == cursor ? YELLOW : WHITE, .align = ALIGN_CENTER, .width = 104};
        put_text(60, 27 + 25 * row, ui_text(UI_FIRST_CUSTOM_LABEL + row), pen);
        put_text(60, 37 + 25 * row, "< " + values[row] + " >", pen);
    }
    put_block(125, ui_text(UI_CUSTOMIZE_HINT), 240, CREAM);
}

}  // namespace

void draw_code_center(const CodeCenterView& screen) {
    // While customizing, the chosen arena is the backdrop, so the darkening header is left out.
    if (screen.state != OBC_STATE_CUSTOMIZE) draw_header(screen);
    switch (screen.state) {
        case OBC_STATE_ROOT: return draw_root(screen);
        case OBC_STATE_PICK: return draw_pick(screen);
        case OBC_STATE_CONFIRM_SEND: return draw_confirm_send(game.monsters[screen.cursor]);
        case OBC_STATE_MESSAGE: return draw_message(screen);
        case OBC_STATE_LEVEL_CAP: return draw_level_cap(screen);
        case OBC_STATE_CUSTOMIZE: return draw_customize(screen.cursor);
        case OBC_STATE_CONFIRM_TRADE: return draw_confirm_trade(screen);
    }
}

}  // namespace vorlani
