/*
 * Runs the passing animations of a battle: a creature coming out, a move striking, a captal being
 * thrown. The play functions work out a place and fill in a new entity, which from then on
 * advances through its own draw, update and alarm handlers and destroys itself at the end. The
 * throw is the exception: it halts on its last frame until show_outcome hands it a second sheet.
 */
#include "battle/screen/effects.h"

#include "battle/screen/layout.h"
#include "data/emphasis.h"
#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/sound.h"
#include "foundation/utilities.h"
#include "runtime/draw.h"
#include "runtime/entities.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

constexpr Sprite spr_monster_spawnin{"spr_monster_spawnin"};

constexpr int DRAWS_TO_A_FRAME = 6;
constexpr int SPARKLE_RESTART_FRAMES = 30;

constexpr int EFFECT_DELAY = 90;
constexpr int EFFECT_SOUND_DELAY = 100;
constexpr int EFFECT_FRAMES = 11;
constexpr int EFFECT_HURRY = 5;

constexpr int FRAME_DRAWN_IN = 11;
constexpr int FRAME_BROKEN_FREE = 4;
constexpr double MUSIC_RETURN_MS = 6500;

// An empty sprite means no sparkle, and the spawn then ends after its first animation.
Sprite sparkle_of(const monster_record& mon) {
    if (mon.variant == VARIANT_NORMAL) return {};
    return mon.dark() ? spr_dark_reveal : spr_unique_reveal;
}

Sprite effect_sheet(EffectAnchor anchor) {
    if (game.world_battle) return anchor == OVER_USER ? spr_over_self_world : spr_over_enemy_world;
    return anchor == OVER_USER ? spr_over_self : spr_over_enemy;
}

Point effect_corner(const Battle& battle, Side side) {
    // On the map the corner is counted from the player's own position, one tile to the left for
    // the player's side and three for the enemy's.
    if (game.world_battle) return {game.px - (is_players(side) ? TILE : 3 * TILE), game.py};
    const Point centre = figure_centre(battle, side);
    return {centre.x - FIGURE_SIZE / 2, centre.y - FIGURE_SIZE / 2};
}

}  // namespace

bool fast_forwarding() { return game.battle_toggle || held(INPUT_CONFIRM); }

void play_send_out(const Battle& battle, Side side, bool wild) {
    if (game.world_battle) return;
    const Point centre = figure_centre(battle, side);
    create_with<MonsterSpawn>(centre.x, centre.y, [&](MonsterSpawn& spawn) {
        spawn.sprite_index = wild ? spr_monster_spawnin_wild : spr_monster_spawnin;
        spawn.image_xscale = is_players(side) ? 1 : -1;
        spawn.sparkle = sparkle_of(battle.mon(side));
    });
}

void play_move_effect(const Battle& battle, const move_record& move) {
    const Point corner = effect_corner(battle, move.anchor == OVER_USER ? battle.attacker : battle.defender);
    create_with<MoveEffect>(corner.x, corner.y, [&](MoveEffect& effect) {
        effect.depth = battle.depth - 1;
        effect.sprite_index = effect_sheet(move.anchor);
        effect.my_element = move.element;
        effect.animation = move.animation;
    });
}

void MonsterSpawn::on_create() {
    depth = 1;
    // The runtime's own animation is switched off, because draw counts the frames by hand.
    image_speed = 0;
}

void MonsterSpawn::restart(Sprite animation) {
    sprite_index = animation;
    image_index = 0;
    frame_counter = 0;
}

void MonsterSpawn::on_alarm(int) { restart(spr_unique_reveal); }

void MonsterSpawn::draw() {
    const Battle* battle = first<Battle>();
    // The picture is hidden behind the party screens, but the counting below goes on, so the
    // animation still ends on time.
    if (battle && !exists_in_list(battle->menu, BATTLE_PARTY, BATTLE_PARTY_INFO)) Entity::draw();
    if (++frame_counter < DRAWS_TO_A_FRAME) return;
    frame_counter = 0;
    if (++image_index < sprite_info(sprite_index).frames) return;

    if (!sparkle) return destroy(*this);
    // Taking the sparkle out leaves the field empty, so the next time the frames run out the
    // entity is destroyed.
    restart(std::exchange(sparkle, {}));
    alarm[0] = SPARKLE_RESTART_FRAMES;
}

void MoveEffect::on_create() {
    image_speed = 0;
    alarm[TIMER_SHOW] = EFFECT_DELAY;
    alarm[TIMER_SOUND] = EFFECT_SOUND_DELAY;
}

void MoveEffect::on_alarm(int index) {
    // TIMER_SHOW needs no handling here: draw checks whether it is still running.
    if (index == TIMER_SOUND) play(get_move_sound(my_element, animation));
}

void MoveEffect::hurry() {
    // With the usual step in draw this makes three a call, so a frame lasts two draws instead of
    // six.
    frame_counter += 2;
    for (Timer timer : {TIMER_SHOW, TIMER_SOUND}) {
        // Shortened only while more than five remain, so at least 1 is left and the alarm can
        // still go off by itself.
        if (alarm[timer] > EFFECT_HURRY) alarm[timer] -= EFFECT_HURRY;
    }
}

void MoveEffect::draw() {
    if (fast_forwarding()) hurry();
    if (alarm_running(TIMER_SHOW)) return;

    // The sheet is a grid of square cells: the element picks the image, the animation its row and
    // the frame its column.
    const double cell = static_cast<double>(sprite_info(sprite_index).width) / EFFECT_FRAMES;
    draw_sprite_part(sprite_index, my_element, {frame * cell, animation * cell, cell, cell}, x, y);
    if (++frame_counter < DRAWS_TO_A_FRAME) return;
    frame_counter = 0;
    if (++frame == EFFECT_FRAMES) destroy(*this);
}

void MonsterCapture::on_create() {
    depth = 0;
    sprite_index = spr_monster_capture;
    sfx(snd_throw_captal);
    // Without its picture the throw would never end.
    if (game.world_battle || !sprite_exists(sprite_index)) destroy(*this);
}

void MonsterCapture::update() {
    if (exists_in_list(++timer, 60, 166, 258)) sfx(snd_capture_waiting);
    Battle* battle = first<Battle>();
    const bool rocking = sprite_index == spr_monster_capture && image_speed > 0;
    // Adding one at each update holds the message timer back until the rocking stops.
    if (battle && rocking) ++battle->alarm[Battle::TIMER_MESSAGE];
}

void MonsterCapture::on_animation_end() {
    if (sprite_index == spr_monster_capture) {
        // Held on the last frame. The zero speed also ends the rocking state in update, which lets
        // the message timer run again.
        image_index = sprite_info(sprite_index).frames - 1;
        image_speed = 0;
        SFX_EMPHASIZE();
        sfx(snd_knch);
        return;
    }
    if (sprite_index == spr_monster_capture_success) {
        // The music is cut at once and then rises back to its set volume over 6500 ms, leaving
        // room for the jingle.
        sound_set_gain(game.BATTLE_BGM, 0);
        sound_set_gain(game.BATTLE_BGM, sound_state.MUSIC, MUSIC_RETURN_MS);
        sfx(snd_caught);
    }
    destroy(*this);
}

void MonsterCapture::show_outcome(bool caught) {
    sprite_index = caught ? spr_monster_capture_success : spr_monster_capture_fail;
    // The throw ended frozen on its last frame, so both the frame and the speed have to be set
    // anew.
    image_index = 0;
    image_speed = 1;
}

bool MonsterCapture::enemy_outside() const {
    // The enemy is visible until frame 11 of the throw, and again from frame 4 of a failed catch.
    // After a success it stays hidden.
    if (sprite_index == spr_monster_capture) return image_index < FRAME_DRAWN_IN;
    return sprite_index == spr_monster_capture_fail && image_index >= FRAME_BROKEN_FREE;
}

}  // namespace vorlani
