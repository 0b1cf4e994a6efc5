/*
 * Draws the parts that figures share: emote bubbles, the surfboard, people, small creatures and
 * the region's colours. Emoter and Surfboard keep their own counters and advance them inside their
 * draw calls, so each must be drawn exactly once a frame to keep its speed.
 */
#include "overworld/figures.h"

#include "data/areas.h"
#include "data/game_state.h"
#include "data/picture.h"
#include "foundation/shortcuts.h"
#include "foundation/sprites.h"

namespace vorlani {
namespace {

/// A person is a little wider and taller than the tile.
constexpr Point PERSON_OFFSET{-2, -6};

constexpr int EMOTE_HEIGHT = 19;
constexpr int EMOTE_OPENING_FRAMES = 4;
constexpr int EMOTE_OPENING_STEP = 6;
constexpr int EMOTE_TIME = 60;

constexpr int SURFBOARD_CELL = 32;
constexpr int SURFBOARD_BOB_TIME = 24;
constexpr int SURFBOARD_STEP_IDLE = 26, SURFBOARD_STEP_UNDER_WAY = 16;

/// The way every creature is drawn in its sheets.
constexpr Facing ART_FACING = FACING_LEFT;

}  // namespace

void Emoter::start_emote(int emote) {
    emoji_index = emote;
    emoji_frame = 0;
    emoji_frame_timer = 0;
}

void Emoter::draw_emote(double x, double y, bool lasting) {
    if (emoji_frame == NONE) return;
    if (emoji_frame < EMOTE_OPENING_FRAMES) {
        draw_sprite(spr_emote_bubble_open, emoji_frame, x, y - EMOTE_HEIGHT);
        // Four opening frames of 6 draws each take 24 draws. tick() leaves the counter at 0, so
        // the 60 draws of the emote itself are counted from the start.
        if (tick(emoji_frame_timer, EMOTE_OPENING_STEP)) ++emoji_frame;
        return;
    }
    draw_sprite(spr_emote_bubble, emoji_index, x, y - EMOTE_HEIGHT);
    // A lasting bubble stays until its owner sets emoji_frame to NONE. The assignment resets the
    // Emoter part only; a Person keeps npc_image and dir.
    if (!lasting && tick(emoji_frame_timer, EMOTE_TIME)) *this = {};
}

void Surfboard::draw(double x, double y, Direction dir, bool under_way) {
    if (tick(surfing_bobble_timer, SURFBOARD_BOB_TIME)) surfing_bobble = 1 - surfing_bobble;
    // The period may change in mid-count: a counter at 20 when the board gets under way is past
    // 16, so the next draw steps at once.
    if (tick(surfing_timer, under_way ? SURFBOARD_STEP_UNDER_WAY : SURFBOARD_STEP_IDLE)) ++surfing_frame;
    const Rect cell{1.0 * (dir * SURFBOARD_CELL), 0, SURFBOARD_CELL, SURFBOARD_CELL};
    draw_sprite_part(spr_players_surfboard, surfing_frame, cell, x - 8, y - 4 + surfing_bobble);
}

void draw_person(Sprite sheet, int column, int row, double x, double y) {
    const double width = PERSON_CELL.width, height = PERSON_CELL.height;
    // Column 3, row 1 is cut out at (60, 22). The cell begins 6 pixels above y and is 22 high, so
    // the feet end 16 below y.
    draw_sprite_part(sheet, 0, {column * width, row * height, width, height}, x + PERSON_OFFSET.x, y + PERSON_OFFSET.y);
}

void draw_mini_creature(int species, int variant, double x, double y, Facing facing) {
    const bool mirrored = facing != ART_FACING;
    // A mirrored cell of an index sheet lands one cell lower.
    const double center_y = y + TILE / 2 - (mirrored ? TILE : 0);
    paint_from_index(x + TILE / 2, center_y, spr_monsters_mini, species, variant, mirrored ? -1 : 1, 1);
}

RegionPalette::RegionPalette() {
    // The second region's colours win over a chosen palette.
    if (game.area >= AREA_SECOND_REGION) {
        set_palette_row(SECOND_REGION_PALETTE);
    } else if (game.palette != NONE) {
        set_palette_row(game.palette);
    }
}

// This resets the row and does not bring back an earlier one, so of two that overlap, the first to
// end takes the colours from both.
RegionPalette::~RegionPalette() { reset_palette_row(); }

}  // namespace vorlani
