/*
 * Turns a blocking object into a short talk and, with the right item, into a break that removes
 * it. The placed frame selects a row of RULES, which supplies the text, item, animation and sound.
 * update() opens the talk and decides how it ends, while draw() runs the break and destroys the
 * obstacle.
 */
#include "overworld/obstacle.h"

#include "data/game_state.h"
#include "foundation/neighbours.h"
#include "foundation/sound.h"
#include "overworld/ambient.h"
#include "overworld/camera.h"
#include "overworld/figures.h"
#include "runtime/draw.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

constexpr int BREAK_STEP = 5;
constexpr int BREAK_SOUND_FRAME = 2;
/// From this frame of the break on, the obstacle itself is no longer drawn.
constexpr int destroyed_frame = 4;

struct Rule {
    int kind;
    int ui_line;
    int tool = NONE;
    Sprite animation;
    int frames = 0;
    Sound sound;
    /// The sound is cut off when the obstacle has gone.
    bool cut_sound = false;
};
constexpr Rule RULES[] = {
    {Obstacle::SMALL_TREE, 211, ITEM_HATCHET, spr_cut_tree, 5, snd_slice, true},
    {Obstacle::CRACKED_ROCK, 213, ITEM_ROCK_MALLET, spr_rock_burst, 5, snd_clobber, true},
    {Obstacle::DEAD_WOOD, 215, ITEM_FIRE_FAIRY, spr_wood_fire, 5, snd_grass_slice},
    {Obstacle::THICKET, 217, ITEM_EMBER_SAW, spr_wood_fire_cut, 12, snd_grass_slice},
    {Obstacle::NUU_BOULDER, 219, ITEM_PICKAXE, spr_rock_burst_nuu, 5, snd_clobber},
    {Obstacle::ICE, 221},
};
// Covers frames without a row, such as 3 to 6; with no tool, their talk can only close.
constexpr Rule IMMOVABLE{NONE, 223};

const Rule& rule_for(double frame) {
    for (const Rule& rule : RULES) {
        if (rule.kind == round(frame)) return rule;
    }
    return IMMOVABLE;
}

}  // namespace

Obstacle::Obstacle() { sprite_index = spr_obstacles; }

int Obstacle::tool() const { return rule_for(image_index).tool; }

void Obstacle::update() {
    sort_against_rider();
    if (destructing || !addressed() || battle_starting() || battle_exists()) return;

    const Rule& rule = rule_for(image_index);
    if (talking == TALK_IDLE) {
        dialogue = {ui_text(rule.ui_line)};
        sfx(snd_confirm_dialogue);
        return open_talk();
    }
    if (finish_typing()) return;

    // The break skips close_talk(), so game.interacting is left for draw_break() to clear at the
    // end.
    if (rule.tool != NONE && inv_hasitem(rule.tool)) {
        destructing = true;
        talking = TALK_IDLE;
    } else {
        close_talk();
    }
}

void Obstacle::draw() {
    if (destroy_frame < destroyed_frame) draw_darkening(*this, spr_obstacles_night);
    if (destructing) draw_break();
}

void Obstacle::draw_break() {
    const Rule& rule = rule_for(image_index);
    draw_sprite(rule.animation, destroy_frame, x, y);
    if (tick(destroy_tick, BREAK_STEP)) ++destroy_frame;
    // The frame can stay at 2 for several draws, so the check keeps the sound from starting anew
    // on each.
    if (destroy_frame == BREAK_SOUND_FRAME && !sound_is_playing(rule.sound)) sfx(rule.sound);
    // Tested after drawing, so a row of 5 shows frames 0 to 4 and goes when the count becomes 5.
    if (destroy_frame < rule.frames) return;

    if (rule.cut_sound) sound_stop(rule.sound);
    game.interacting = false;
    destroy(*this);
}

}  // namespace vorlani
