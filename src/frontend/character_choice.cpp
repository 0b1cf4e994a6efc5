/*
 * Runs the screen on which the player picks a character, between the name screen and the intro.
 * game.playable_character doubles as the state: on_create() sets it to NONE, draw() reads input
 * while it stays NONE, and once read_input() has set it, draw() runs the fade instead. Both ways
 * out create the next entity and then destroy this one. The preview, the portrait and the carousel
 * are drawn from sel, which wrapped() keeps in range.
 */
#include "frontend/character_choice.h"

#include "data/game_state.h"
#include "foundation/button.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "frontend/fades.h"
#include "frontend/intro.h"
#include "frontend/new_game.h"
#include "frontend/slot_format.h"
#include "runtime/entities.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

constexpr int UI_WHO_ARE_YOU = 199;

constexpr double FADE_STEP = 0.015, FADE_END = 2.5;
constexpr double FLASH_STRENGTH = 0.75, FLASH_STEP = 0.05;

// The preview walks over three tiles of grass, then stands and turns round once.
constexpr int WALK_FRAMES = 240, STAND_FRAMES = 60, POSE_FRAMES = 15;
// Over 240 frames this makes 48 pixels, three whole tiles, so the grass does not jump when the
// scroll goes back to 0.
constexpr double GRASS_SPEED = 0.2;
constexpr int POSES = 4, STANDING_POSE = 1;
constexpr int FIGURE_WIDTH = 20, FIGURE_HEIGHT = 22;

constexpr int CARDS = 6, CHOSEN_CARD = 3, CARD_SPACING = 40, CARD_LIFT = 5;
constexpr Rect CARD_PART{8, 0, 38, 48};
/// Each frame is followed by that of the chosen card.
constexpr int CARD_EDGE = 0, CARD_BACK = 2;

// Adding the count first keeps the remainder from going negative: with nine characters, -3 gives
// 6.
int wrapped(int character) { return (character + PLAYABLE_CHARACTERS) % PLAYABLE_CHARACTERS; }

}  // namespace

void ChooseACharacter::on_create() {
    ensure_touch_buttons(TOUCH_DEPTH_IN_FRONT, TOUCH_MENU);
    game.playable_character = NONE;
    if (!sound_is_playing(snd_encounter_01)) play(snd_encounter_01, true);
    sound_set_gain(snd_theme, 0, 1000);
}

void ChooseACharacter::draw() {
    format(WHITE, 1, text_state.language == LANG_KOREAN ? FONT_CJK : FONT_MAIN, ALIGN_CENTER, ALIGN_TOP);
    preview_frame_ = (preview_frame_ + 1) % (WALK_FRAMES + STAND_FRAMES);
    draw_walking_preview();
    paint(0, 0, spr_choose_your_character);
    text(130, 2, ui_text(UI_WHO_ARE_YOU));
    draw_carousel();

    const SpriteInfo& portrait = sprite_info(spr_character_portraits);
    paint_sprite_part(130 - portrait.width / 2, 23, spr_character_portraits, sel, 0, 0, portrait.width,
                      portrait.height);
    paint_from_index(CHOSEN_PICTURE.x, CHOSEN_PICTURE.y, spr_trainers_battle, sel);
    format(INK, 1, FONT_MAIN);
    text(CHOSEN_PICTURE.x, CHOSEN_NAME_TOP, game.player_name);

    // Tested before the state, so the player can still go back while the fade runs.
    if (press(INPUT_MENU) || press(INPUT_BACK)) {
        create<Typing>(0, 0);
        destroy(*this);
    } else if (game.playable_character == NONE) {
        read_input();
    } else {
        fade_to_intro();
    }
}

void ChooseACharacter::draw_walking_preview() const {
    const bool walking = preview_frame_ < WALK_FRAMES;
    const double scroll = walking ? -GRASS_SPEED * preview_frame_ : 0;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 4; ++column) paint(193 + TILE * column, scroll + TILE * row, spr_grass);
    }
    const int beat = preview_frame_ / POSE_FRAMES % POSES;
    // The cells lie in groups of four poses, one group to a direction. Walking steps through the
    // poses of one direction. Standing holds pose 1 and lets the beat, which is 0 again at frame
    // 240, pick the direction.
    const int cell = walking ? POSES * DIR_DOWN + beat : POSES * beat + STANDING_POSE;
    paint_sprite_part(216, 32, spr_players_index, 0, cell * FIGURE_WIDTH, sel * FIGURE_HEIGHT, FIGURE_WIDTH,
                      FIGURE_HEIGHT);
}

void ChooseACharacter::draw_carousel() const {
    for (int card = 0; card < CARDS; ++card) {
        const bool chosen = card == CHOSEN_CARD;
        const double left = 8 + CARD_SPACING * card, top = 92 - (chosen ? CARD_LIFT : 0);
        paint(left, top, spr_character_portrait_frame, CARD_BACK + chosen);
        // With sel 0, card 0 shows wrapped(-3), character 6, and card 3 shows sel itself.
        draw_sprite_part(spr_character_portraits, wrapped(sel + card - CHOSEN_CARD), CARD_PART, left, top);
        paint(left, top, spr_character_portrait_frame, CARD_EDGE + chosen);
    }
    paint(248, 112, spr_character_more_cursor);
    paint(6, 112, spr_character_more_cursor, 0, -1, 1);
}

void ChooseACharacter::fade_to_intro() {
    // From -2 to 2.5 takes about 300 frames: black starts to show after 133, is full after 200,
    // and the rest pass in darkness.
    alph += FADE_STEP;
    flash -= FLASH_STEP;
    cover_black(alph);
    cover_white(flash);
    if (alph <= FADE_END) return;
    create<IntroCutscene>(0, 0);
    destroy(*this);
}

void ChooseACharacter::read_input() {
    if (const int step = press(INPUT_RIGHT) - press(INPUT_LEFT)) {
        sel = wrapped(sel + step);
        sfx(snd_switch_sel);
    }
    if (!press(INPUT_CONFIRM)) return;
    // This has to come before sfx(), or it would silence the jingle too.
    sound_stop_all();
    sfx(snd_caught);
    game.playable_character = sel;
    alph += FADE_STEP;
    flash = FLASH_STRENGTH;
}

}  // namespace vorlani
