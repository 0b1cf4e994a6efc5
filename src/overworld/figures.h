#pragma once

#include "data/constants.h"
#include "runtime/geometry.h"
#include "runtime/names.h"

// What the player, the people and the puppets of scenes have in common when they are drawn.

namespace vorlani {

/// The frames of spr_emote_bubble.
enum Emote : int {
    EMOTE_SILENCE,
    EMOTE_ALARM,
    EMOTE_QUESTION,
    EMOTE_SONG,
    EMOTE_SWEAT,
    EMOTE_SLEEP,
    EMOTE_ANGER,
    EMOTE_HEART,
    EMOTE_SMILE,
    EMOTE_TEARS,
};

/// Can show a bubble over its head.
struct Emoter {
    /// The frame of the opening, then one more while the emote shows; NONE without a bubble.
    int emoji_frame = NONE;
    int emoji_index = EMOTE_SILENCE;
    int emoji_frame_timer = 0;

    void start_emote(int emote);
    /// Draws and animates the bubble over a figure at (x, y). It goes after a second unless `lasting`.
    void draw_emote(double x, double y, bool lasting = false);
};

/// A person out of the character sheet or the trainers' sheet.
struct Person : Emoter {
    int npc_image = 0;
    Direction dir = DIR_DOWN;
};

/// In the sheets of people and trainers: a column for each person, a row for each direction.
inline constexpr Size PERSON_CELL{20, 22};

struct Surfboard {
    int surfing_frame = 0, surfing_timer = 0;
    /// How many pixels the board and its rider have dipped.
    int surfing_bobble = 0, surfing_bobble_timer = 0;

    /// Draws and animates the board under a figure at (x, y).
    void draw(double x, double y, Direction dir, bool under_way = false);
};

inline constexpr int WALK_FRAMES = 4;
/// In the players' sheets, which have a whole walk cycle for each direction.
constexpr int walk_column(int frame, Direction dir) { return frame + dir * WALK_FRAMES; }

/// Draws a cell of a sheet of people, standing on the tile at (x, y).
void draw_person(Sprite sheet, int column, int row, double x, double y);

enum Facing : int { FACING_LEFT = -1, FACING_RIGHT = 1 };
/// Draws a small creature with its top-left corner at (x, y).
void draw_mini_creature(int species, int variant, double x, double y, Facing facing);

/// Counts a frame; true, and starting over, once in every `period`.
constexpr bool tick(int& counter, int period) {
    if (++counter < period) return false;
    counter = 0;
    return true;
}

/// From a tile to its neighbour.
constexpr Point step_towards(Direction dir) {
    constexpr Point STEPS[] = {{0, TILE}, {-TILE, 0}, {0, -TILE}, {TILE, 0}};
    return STEPS[dir];
}

constexpr double snap_to_tile(double coordinate) { return round(coordinate / TILE) * TILE; }

/// Asks for the colours of the second region, or of the chosen palette, for as long as it lives.
class RegionPalette {
public:
    RegionPalette();
    ~RegionPalette();
    RegionPalette(const RegionPalette&) = delete;
    RegionPalette& operator=(const RegionPalette&) = delete;
};

}  // namespace vorlani
