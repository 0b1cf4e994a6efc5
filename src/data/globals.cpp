/*
 * Drives what goes on in every room: input, clock, daylight, area music, hotkeys and the final
 * picture. Creation sets up the shared `game` and arms the first timers, a room start loads the
 * world, and each frame then passes through begin_update(), update(), end_update() and
 * post_draw(). Delayed work sits in `alarm` as countdowns that end in on_alarm(). A soft reset
 * destroys the controller, and on_clean_up() hands the picture back to the runtime.
 */
#include "data/globals.h"

#include "data/achievements.h"
#include "data/areas.h"
#include "data/clock.h"
#include "data/game_state.h"
#include "data/hotkeys.h"
#include "data/neighbours.h"
#include "data/picture.h"
#include "data/settings.h"
#include "data/startup.h"
#include "foundation/button.h"
#include "foundation/edition.h"
#include "foundation/input.h"
#include "foundation/neighbours.h"
#include "foundation/sound.h"
#include "foundation/utilities.h"
#include "runtime/entities.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

/// Long enough for the player to have found out which area the room starts in.
constexpr int AREA_MUSIC_DELAY = 12;

// A room that is not on this list counts as part of the world, so entering it loads the world and
// starts the area music. A new menu or scene room has to be added here.
bool is_world_room(Room room) {
    return !exists_in_list(room, rm_setup, rm_splash, rm_title, rm_saves, rm_prologue, rm_cutscene, rm_battle,
                           rm_choosestarter, rm_maiko_flashback_2);
}

bool is_under_the_sky(Room room) { return room == rm_worldmap || room == rm_fairy_forest; }

void mirror_player() {
    const Entity* player = player_entity();
    if (!player) return;
    game.px = player->x;
    game.py = player->y;
    game.pd = player->depth;
    // In other rooms the world position stays as it was, so it still tells where the player left
    // the map.
    if (current_room() != rm_worldmap) return;
    game.world_x = player->x;
    game.world_y = player->y;
}

void announce_postgame_once() {
    if (!game.beat_the_game || game.quest[QUEST_MAIN] < STORY_ENDED || game.postgame_banner_done) return;
    QUEST_BANNER();
    game.postgame_banner_done = true;
}

}  // namespace

// A new call replaces a countdown that is still running. Without a controller it does nothing.
void arm_music_timer(int frames) {
    if (Globals* globals = first<Globals>()) globals->alarm[Globals::TIMER_STOP_OLD_MUSIC] = frames;
}

void Globals::on_create() {
    persistent = true;
    init_all();
    init_battles();
    if (!edition.HTML) {
        delete_file(WORLD_WORKING_FILE);
        set_automatic_picture(false);
    }

    const SettingsRead settings = load_settings();
    // One tick ahead of the borderless timer, so the window is centred before that setting is
    // applied.
    if (settings.window_resized) alarm[TIMER_CENTER_WINDOW] = 1;
    if (settings.found) alarm[TIMER_BORDERLESS] = 2;
    alarm[TIMER_CLOCK] = FRAMES_PER_SECOND;
    assign_battle_customization();
}

// Until the next controller is made, the runtime has to show the picture.
void Globals::on_clean_up() { set_automatic_picture(true); }

void Globals::on_room_start() {
    const Room room = current_room();
    if (!is_world_room(room)) return;
    if (room == rm_worldmap_1) game.quest[QUEST_MAIN] = STORY_SECOND_REGION;
    alarm[TIMER_AREA_MUSIC] = AREA_MUSIC_DELAY;
    load_world();
    if (room == rm_worldmap) announce_postgame_once();
    // The whole list is sent at each world room, so an achievement earned while the store was not
    // ready gets another chance later.
    if (!store().ready()) return;
    for (std::string_view name : earned_achievements()) UNLOCK_ACHIEMENT(name);
}

void Globals::begin_update() { input_begin_update(); }

void Globals::on_alarm(int index) {
    switch (index) {
        case TIMER_STOP_OLD_MUSIC: stop_outgoing_bgm(); break;
        case TIMER_AREA_MUSIC: change_bgm(area_music()); break;
        case TIMER_BORDERLESS: apply_borderless_setting(); break;
        case TIMER_CENTER_WINDOW: window().center(); break;
        case TIMER_CLOCK:
            advance_clock();
            // An alarm runs out once, so the clock has to arm its own next second or time would
            // stop.
            alarm[TIMER_CLOCK] = FRAMES_PER_SECOND;
            break;
    }
}

void Globals::update() {
    input_update();
    store().pump();
    if (!game.scaled) integer_scale();
    fade_daylight();
    if (game.night_time > 0 && is_under_the_sky(current_room())) ensure_night_overlay();
    mirror_player();
    read_hotkeys();
}

void Globals::end_update() {
    input_end_update();
    serve_store_screenshot();
    if (soft_reset_chord()) {
        // A door, a scene or the start of a battle would carry on from the title, with an empty game.
        for (Entity* entity : all_even_asleep<Entity>()) entity->persistent = false;
        room_goto(rm_title);
        // Space and R are still held from the chord; cleared, they are not taken as presses on the
        // title screen.
        clear(KEY_SPACE);
        clear('R');
        destroy(*this);
    }
    read_language_key();
    if (!camera_center()) ensure_touch_buttons(TOUCH_DEPTH_IN_FRONT);
}

void Globals::post_draw() {
    if (flashback_avatar_exists()) game.palette = NONE;
    if (!edition.HANDHELD_PORT && game.area > LAST_AREA) game.area = NONE;
    if (!edition.HTML) present_picture();
}

}  // namespace vorlani
