/*
 * Draws the backdrop and the figures on it, with the enemy's side before the player's and a status
 * animation over both. In the intro the trainers stand where the creatures will be. The enemy's
 * side also depends on a running MonsterCapture and on whether the battle is over. Sizes, bobbing
 * and blinking are read from the battle's figures, so nothing here advances an animation.
 */
#include "battle/screen/effects.h"
#include "battle/screen/layout.h"
#include "battle/screen/painter.h"
#include "battle/screen/screen.h"
#include "data/game_state.h"
#include "data/outfits.h"
#include "foundation/utilities.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

constexpr Sprite spr_battle_shadow{"spr_battle_shadow"};
/// From a figure's centre down to the ground.
constexpr int FEET = 25;

/// The sheets face left, which suits the enemy.
double facing(Side side) { return is_players(side) ? -1 : 1; }

// The outfit's picture if it has one, and otherwise the character's number as the index.
int players_picture() { return outfit_picture(game.playable_character_temp).value_or(game.playable_character); }

void draw_creature(const Battle& battle, Side side) {
    const Figure& figure = battle.figures[side];
    // A scale of zero hides the shadow as well.
    if (!battle.in_play(side) || figure.mon_scale <= 0) return;
    const Painter screen(battle);
    const Point centre = figure_centre(battle, side);
    const double size = figure.mon_scale;
    // Drawn before hit_visible is asked and without the vobble, so the shadow stays still while
    // the creature blinks or bobs.
    screen.sprite(centre.x, centre.y + FEET, spr_battle_shadow, 0, {.xscale = size, .yscale = size});
    if (!figure.hit_visible) return;
    // The species is the one to be shown, which need not be the record's own, while the variant is
    // the record's.
    screen.creature({centre.x, centre.y + figure.vobble}, battle.shown_species(side), battle.mon(side).variant,
                    {.xscale = facing(side) * size, .yscale = size});
}

void draw_creatures(const Battle& battle, Side lead) {
    draw_creature(battle, lead);
    draw_creature(battle, second_of(lead));
}

void draw_trainers(const Battle& battle, Side lead, int picture, double slide) {
    const Painter screen = Painter(battle).at({slide, 0});
    const auto stand = [&](Point centre, int index) {
        screen.sprite(centre.x, centre.y + FEET, spr_battle_shadow);
        screen.cell(centre, spr_trainers_battle, index, 0, {.xscale = facing(lead)});
    };
    // The partner counts in double battles alone. Without one the trainer takes the middle of the
    // side.
    const int partner = game.double_battle ? game.battle_partner[lead] : NONE;
    if (partner == NONE) return stand(team_centre(lead), picture);
    stand(paired_centre(lead), picture);
    stand(paired_centre(second_of(lead)), partner);
}

void draw_enemy_side(const Battle& battle) {
    const bool intro = battle.menu == BATTLE_INTRO;
    const bool over =
        exists_in_list(battle.menu, BATTLE_WON_TRAINER, BATTLE_ENDING) || battle.capture == Attempt::SUCCEEDED;
    // A capture under way goes before everything else, so the enemy disappears while it is inside
    // the captal whatever the menu says.
    if (const MonsterCapture* capture = first<MonsterCapture>()) {
        if (capture->enemy_outside()) draw_creature(battle, SIDE_ENEMY);
    } else if (!intro && !over) {
        // Once the battle is over a wild enemy's side stays empty, and a trainer comes back into
        // view.
        draw_creatures(battle, SIDE_ENEMY);
    } else if (game.trainer) {
        // At an offset of 0 the trainer is a full SLIDE to the right, and at SLIDE in place. The
        // player's trainer uses the opposite sign, so in the intro both arrive together.
        draw_trainers(battle, SIDE_ENEMY, game.trainer_img,
                      Battle::SLIDE - (intro ? battle.ui_offset : battle.trainer_offset));
    }
}

void draw_status_animation(const Battle& battle) {
    if (!battle.status_animation) return;
    const auto [side, first_frame, draws] = *battle.status_animation;
    if (battle.figures[side].mon_scale <= 0) return;
    const Point centre = figure_centre(battle, side);
    // Each frame lasts 10 draws, so after 35 draws the fourth frame shows, first_frame + 3.
    Painter(battle).sprite(centre.x, centre.y, spr_status_effect_animations, first_frame + draws / STATUS_FRAME_DRAWS);
}

}  // namespace

void draw_stage(const Battle& battle) {
    Painter(battle).sprite(0, 0, spr_battlebacks, game.battle_background);
    draw_enemy_side(battle);
    if (battle.menu == BATTLE_INTRO) {
        draw_trainers(battle, SIDE_PLAYER, players_picture(), battle.ui_offset - Battle::SLIDE);
    } else {
        draw_creatures(battle, SIDE_PLAYER);
    }
    draw_status_animation(battle);
}

}  // namespace vorlani
