/*
 * Draws the plates with name, level, health and status, the rows of team cards and the columns of
 * stat stages. The plate of a side is placed once, shifted by the battle's ui_offset, and its
 * contents are then laid out from the plate's own corner. Whether the side is paired decides
 * between a single plate and a double one with two rows. Health comes from the side's new_health,
 * and the other values from the creature's record.
 */
#include <fmt/format.h>

#include "battle/screen/painter.h"
#include "battle/screen/screen.h"
#include "data/game_state.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "foundation/utilities.h"

// What the screen says about each creature: its plate, its card and its stages.

namespace vorlani {
namespace {

constexpr Point ENEMY_PLATE{2, 2};
constexpr Point PLAYERS_PLATE{138, 70};
/// On the map the player stands where the plate would be.
constexpr Point PLAYERS_PLATE_ON_MAP{140, 2};

constexpr int NAME_BASELINE = 10;
constexpr int SINGLE_BAR_WIDTH = 57, DOUBLE_BAR_WIDTH = 42, EXPERIENCE_BAR_WIDTH = 22;
constexpr double LOW_HEALTH = 0.3;
// The frame after each of these is the same bar for low health, so the two must stay two apart.
enum HealthBarFrame { BAR_DOUBLE = 0, BAR_SINGLE = 2 };

// The values are frames of spr_battle_cards, so their order must match the sprite's.
enum CardFrame { CARD_IN_PLAY, CARD_READY, CARD_FAINTED };
constexpr int CARD_STEP = 11;

constexpr int STAGE_ROW = 8, STAGE_COLUMN = 26;

std::string plate_name(const Battle& battle, Side side) {
    return is_players(side) ? monster_name(battle.mon(side)) : battle.name(side);
}

/// Japanese names stand a pixel further right and lower on their plates.
Painter names_on(const Painter& plate) { return text_state.language == LANG_JAPANESE ? plate.at({1, 1}) : plate; }

void draw_health_bar(const Painter& plate, Point place, const Battle& battle, Side side) {
    // The maximum goes first. A health of 10 out of 50 gives 0.2, which is low: frame 3 for a
    // single bar, frame 1 for a paired one.
    const double fraction = percentage(max_hp(battle.mon(side)), battle.sides[side].new_health);
    const bool paired = battle.paired(side);
    plate.bar(place.x, place.y, spr_health, (paired ? BAR_DOUBLE : BAR_SINGLE) + (fraction <= LOW_HEALTH), fraction,
              paired ? DOUBLE_BAR_WIDTH : SINGLE_BAR_WIDTH);
}

void draw_status(const Painter& plate, Point place, const monster_record& mon) {
    // Statuses below STATUS_BURN have no icon here. From there on the frames follow the order of
    // the status values.
    if (mon.status >= STATUS_BURN) plate.sprite(place.x, place.y, spr_status_effects, mon.status - STATUS_BURN);
}

/// A wild species that the player has yet to catch is only a silhouette.
void draw_icon(const Painter& plate, Point centre, const Battle& battle, Side side) {
    const monster_record& mon = battle.mon(side);
    const bool lone_wild = !is_players(side) && !game.trainer && !battle.paired(side);
    const bool uncaught = lone_wild && GET_CAP_DATA(mon.species) == CAPTURE_SEEN;
    // Off the map this mirrors the enemy's icon, on the map the player's.
    const bool mirrored = is_players(side) == game.world_battle;
    plate.cell(centre, spr_monsters_mini, mon.species, mon.variant,
               {.xscale = mirrored ? -1.0 : 1.0, .tint = uncaught ? BLACK : WHITE});
}

void draw_single_plate(const Painter& plate, const Battle& battle, Side side) {
    const monster_record& mon = battle.mon(side);
    plate.sprite(0, 0, spr_battle_nameplates, side);
    names_on(plate).write(5, NAME_BASELINE, fmt::format("{} L{}", plate_name(battle, side), mon.level), {FONT_SMALL});
    draw_health_bar(plate, {13, 14}, battle, side);
    // Taken from new_health like the bar, so that figures and bar agree, and rounded to a whole
    // number.
    plate.write(66, 25, fmt::format("{}/{}", round(battle.sides[side].new_health), max_hp(mon)),
                {FONT_SMALL, INK, ALIGN_RIGHT});
    if (is_players(side)) {
        plate.bar(13, 22, spr_xp, 0, percentage(exp_needed(mon.level), mon.experience), EXPERIENCE_BAR_WIDTH);
    }
    draw_icon(plate, {101, 14}, battle, side);
    draw_status(plate, {82, 3}, mon);
}

void draw_double_plate(const Painter& plate, const Battle& battle, Side lead) {
    plate.sprite(0, 0, spr_battle_nameplates_double, lead);
    const std::string names = plate_name(battle, lead) + "+" + plate_name(battle, second_of(lead));
    // The player's names end at 110 and grow to the left; the enemy's start at 5 and grow to the
    // right.
    names_on(plate).write(is_players(lead) ? 110 : 5, NAME_BASELINE - 1, names,
                          {FONT_SMALL, INK, is_players(lead) ? ALIGN_RIGHT : ALIGN_LEFT});
    for (Side side : {lead, second_of(lead)}) {
        // The lead has the upper row and the second the one 8 pixels below, so both share the same
        // offsets within a row.
        const Painter row = plate.at({0, is_lead(side) ? 11.0 : 19.0});
        draw_status(row, {3, -1}, battle.mon(side));
        row.write(24, 6, std::to_string(battle.mon(side).level), {FONT_SMALL, INK, ALIGN_RIGHT});
        draw_health_bar(row, {27, 1}, battle, side);
        // Placed from the plate and not from the row, because the two icons stand side by side at
        // one height.
        draw_icon(plate, {is_lead(side) ? 85.0 : 102.0, 18}, battle, side);
    }
}

// The team must hold at least PARTY_SIZE records. Empty ones leave a gap, so a card's place still
// tells its row: with 3 columns, row 4 lies at (11, 11).
void draw_cards(const Painter& place, std::span<const monster_record> team, int lead, int columns) {
    for (int row = 0; row < PARTY_SIZE; ++row) {
        if (team[row].empty()) continue;
        // The lead is asked about first, so its card stays CARD_IN_PLAY even when it has fainted.
        const CardFrame frame = row == lead ? CARD_IN_PLAY : team[row].alive() ? CARD_READY : CARD_FAINTED;
        place.sprite(row % columns * CARD_STEP, row / columns * CARD_STEP, spr_battle_cards, frame);
    }
}

void draw_stage_column(const Painter& column, const PerStage<int>& stages, Sprite numbers) {
    // One pixel wider than the step between columns, so that the panels of a pair overlap by that
    // pixel.
    column.panel({0, 0, STAGE_COLUMN + 1, STAGE_COUNT * STAGE_ROW + 7}, PANEL_DARK);
    for (int stage = 0; stage < STAGE_COUNT; ++stage) {
        const int y = 3 + stage * STAGE_ROW, value = stages[stage];
        column.sprite(3, y, spr_battle_stat_icons, stage);
        // Frames 0 to MAX_STAGE are the stages from zero up, and the lowered ones follow: a stage
        // of -2 takes frame MAX_STAGE + 2.
        column.sprite(12, y, numbers, value >= 0 ? value : MAX_STAGE - value);
    }
}

}  // namespace

void draw_plate(const Battle& battle, Side lead) {
    // Nobody stands there: a battle lost before it began.
    if (battle.mon(lead).empty()) return;
    Point place = !is_players(lead) ? ENEMY_PLATE : game.world_battle ? PLAYERS_PLATE_ON_MAP : PLAYERS_PLATE;
    // A growing offset moves the plates apart: at 30 the enemy's goes from 2 to -28 and the
    // player's from 138 to 168.
    place.x += is_players(lead) ? battle.ui_offset : -battle.ui_offset;
    const Painter plate = Painter(battle).at(place);
    if (battle.paired(lead)) {
        draw_double_plate(plate, battle, lead);
    } else {
        draw_single_plate(plate, battle, lead);
    }
}

void draw_team_cards(const Battle& battle) {
    const Painter screen(battle);
    // The player's cards fill two rows; a trainer's stand in a single one.
    draw_cards(screen.at({220, game.world_battle ? 33.0 : 47.0}), party(), battle.battler, PARTY_SIZE / 2);
    if (game.trainer) draw_cards(screen.at({4, 33}), game.eparty, battle.ebattler, PARTY_SIZE);
}

void draw_stat_stages(const Battle& battle) {
    for (Side side : ALL_SIDES) {
        if (!battle.in_play(side)) continue;
        const double inward = is_lead(side) ? 0 : STAGE_COLUMN;
        // The lead's column keeps to the screen's edge and the second's stands beside it towards
        // the middle: 2 and 28 for the player, 228 and 202 for the enemy.
        const Point place = is_players(side) ? Point{2 + inward, 31} : Point{228 - inward, 2};
        draw_stage_column(Painter(battle).at(place), battle.sides[side].battle_stats,
                          is_players(side) ? spr_battle_stat_numbers : spr_battle_stat_numbers_enemy);
    }
}

}  // namespace vorlani
