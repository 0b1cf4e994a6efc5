/*
 * Fills the front-end rooms and leads from start-up to the opening. Setup applies the display
 * setting and moves on to the splash room, where PreSplash shows the logo, fades it out and
 * creates Splash, which at once gives way to OpeningScene.
 */
#include "frontend/boot.h"

#include "data/game_state.h"
#include "data/startup.h"
#include "foundation/edition.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "frontend/fades.h"
#include "frontend/new_game.h"
#include "frontend/opening.h"
#include "frontend/slot_screen.h"
#include "frontend/starter_choice.h"
#include "frontend/title.h"
#include "runtime/entities.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "runtime/sprite.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr Sprite spr_maker_logo{"spr_maker_logo"};
constexpr int LOGO_FRAMES = 150;
constexpr int JINGLE_DELAY = 40;
constexpr double LOGO_FADE_STEP = 0.025, LOGO_FADE_END = 1.5;
constexpr int UI_SAVES_NOT_KEPT_TO_ONE_COPY = 757;

// Hands its condition back so that calls can be chained with ||.
template <class Kind>
bool place_if(bool wanted) {
    if (wanted) create<Kind>(0, 0);
    return wanted;
}

}  // namespace

bool build_frontend_room(Room room) {
    // The chain stops at the first match, so a room gets one entity at most; false means that the
    // room is none of these.
    return place_if<Setup>(room == rm_setup) || place_if<PreSplash>(room == rm_splash) ||
           place_if<Title>(room == rm_title) || place_if<Saves>(room == rm_saves) ||
           place_if<Language>(room == rm_prologue) || place_if<ChooseAMon>(room == rm_choosestarter);
}

void Setup::on_create() {
    if (!edition.HTML) window().set_vsync(game.vsync);
    delete_file(WORLD_WORKING_FILE);
    // Once a run, in the language of the settings, which the controller has read by now.
    if (!saves_kept_to_one_copy()) show_message(ui_text(UI_SAVES_NOT_KEPT_TO_ONE_COPY));
    room_goto(rm_splash);
}

void PreSplash::on_create() {
    sound_stop_all();
    sprite_index = spr_maker_logo;
    alarm[TIMER_HOLD] = LOGO_FRAMES;
    alarm[TIMER_JINGLE] = JINGLE_DELAY;
}

void PreSplash::on_alarm(int index) {
    // The end of TIMER_HOLD needs no case here, because draw() asks whether that timer is still
    // running.
    if (index == TIMER_JINGLE) play(snd_huh);
}

void PreSplash::on_animation_end() {
    // Stops the animation on its last frame, so the logo stays still until it is covered.
    image_speed = 0;
    image_index = sprite_info(sprite_index).frames - 1;
}

void PreSplash::draw() {
    Entity::draw();
    // The cover has to be drawn after the logo to lie over it.
    cover_black(alph);
    if (alarm_running(TIMER_HOLD)) return;
    alph += LOGO_FADE_STEP;
    // Going on from 1 to 1.5 in steps of 0.025 takes about 20 more draws, which holds the full
    // cover for a moment.
    if (alph <= LOGO_FADE_END) return;
    create<Splash>();
    destroy(*this);
}

void Splash::on_create() {
    create<OpeningScene>(x, y);
    destroy(*this);
}

}  // namespace vorlani
