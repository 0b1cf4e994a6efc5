// Scenes that can be had again and again: healing, flying, releasing, the witch's passage, and two barriers.

#include "data/achievements.h"
#include "data/areas.h"
#include "data/party.h"
#include "frontend/saving.h"
#include "scenes/scripts/cast.h"

namespace vorlani {

// Runs the services and barriers that a player can meet repeatedly, and so edits no quest number.
// Most offers share one shape: a question through ADD_TEXT_YESNO, then an IF_YES and an IF_NO
// block that act on the answer. Work on the game itself, such as healing, saving or setting the
// area, is handed to scene.run among the steps. The first four scenes can be named from other
// files, and the rest are reached through the table at the end.
void scene_ai_heal_party(Scene& scene) {
    scene.say(AI, 900);
    scene.ADD_TEXT_YESNO();
    scene.IF_YES([&] {
        scene.run([] { HEAL_PARTY(false); });
        scene.say(AI, 901, 902);
        scene.ADD_TEXT(903, AI);
        scene.SFX_EMPHASIZE(4);
        scene.PLAY_SFX(snd_heal_party);
    });
    scene.IF_NO([&] { scene.ADD_TEXT(904, AI); });
    scene.WAIT_INPUT();
}

void scene_flight_center_offer(Scene& scene) {
    scene.WAIT(0.25);
    scene.tell(1860);
    scene.ADD_TEXT_YESNO();
    scene.IF_YES([&] {
        scene.CLEAR_TEXT();
        // This black persists, so it still covers the picture while the room changes.
        scene.FADE_IN_PERSIST();
        scene.WAIT(2);
        scene.END_SCENE(rm_houses, {112, 2848});
    });
    scene.IF_NO([&] {
        scene.tell(1861);
        scene.CLEAR_TEXT();
    });
}

void scene_fly_away(Scene& scene) {
    constexpr double FLYER_DEPTH = 99;
    // The landing point is read here, so fly_to_x and fly_to_y must be set before the scene
    // starts.
    const Point landing{game.fly_to_x, game.fly_to_y};
    scene.WAIT(0.5);
    scene.face(DIR_DOWN);
    scene.WAIT(1);
    scene.DEL_OBJECT_FLIGHT_EXIT({scene.player}, FLYER_DEPTH);
    // The dark comes down as the flyer lands, so that the player is gone under it.
    scene.WAIT(FLIGHT_SECONDS);
    scene.FADE_IN();
    scene.FLASH();
    scene.HIDE_PLAYER();
    scene.HIDE_FOLLOWER();
    scene.PLAY_SFX(snd_screen_flash);
    scene.WAIT(2);

    scene.face(DIR_LEFT);
    // Done while the player is hidden and the picture dark, so the jump to the landing place is
    // not seen.
    scene.PL1_SET_POSITION(landing, rm_worldmap, WITH_CAMERA);
    // Has to come after the move, because the area is set for the Player as placed at the landing.
    // It relies on a Player existing.
    scene.run([] { set_area(*first<Player>()); });
    scene.fade_back(0.5);
    // The same flight is played again at the landing, with the player still hidden until the flash
    // that follows it.
    scene.DEL_OBJECT_FLIGHT_EXIT({landing}, FLYER_DEPTH);
    scene.WAIT(FLIGHT_SECONDS);
    scene.FLASH();
    scene.UNHIDE_PLAYER();
    scene.UNHIDE_FOLLOWER();
    scene.PLAY_SFX(snd_screen_flash);
    scene.WAIT(1.5);
    scene.face(DIR_DOWN);
    scene.WAIT(0.5);
}

void scene_trade_duplicate_call(Scene& scene) {
    scene.WAIT(0.5);
    scene.say(STRANGER, 2000, 2005);
    scene.CLEAR_TEXT();
    scene.face(DIR_DOWN);
}

namespace {

void scene_release_a_vorlani(Scene& scene) {
    // Fixed before any step is taken, so that the walk and the camera afterwards share one target.
    const Point below = scene.player + tiles(0, 1);
    scene.WAIT(0.5);
    scene.face(DIR_RIGHT);
    scene.tell(908, 909);
    scene.ADD_TEXT_YESNO();
    // The second question replaces the first answer, so it takes two to get past it.
    scene.IF_YES([&] {
        scene.tell(2006);
        scene.ADD_TEXT_YESNO();
        scene.tell(910, 911);
        // Saved before the removal, so the save is made with the party still whole.
        scene.run([] { (void)save(); });
        scene.run([] { RMV_PLAYER_MONSTER(); });
        scene.tell(912, 913);
    });
    scene.IF_NO([&] { scene.tell(914, 915); });
    scene.CLEAR_TEXT();
    scene.PL1_MOVE(below);
    scene.MOVE_CAMERA(below, 1);
    scene.WAIT(1);
    scene.face(DIR_DOWN);
}

// The frame for both counter visits: the business is run under black, with 1.5 seconds before the
// picture returns. It is a plain function pointer, so what is passed in can take no arguments and
// carry no captured state.
void visit_the_flight_counter(Scene& scene, void (*business)()) {
    // Fifteen map units straight down, given as a raw Point and not in tiles.
    const Point below = scene.player + Point{0, 15};
    scene.WAIT(0.5);
    scene.fade_to_black(1.5);
    scene.PL1_SET_POSITION(below, scene.room, WITH_CAMERA);
    scene.MOVE_CAMERA(below, 2);
    scene.run(business);
    scene.WAIT(1.5);
    scene.fade_back(1);
    scene.face(DIR_DOWN);
}

void scene_set_flight_partner(Scene& scene) { visit_the_flight_counter(scene, SET_FLIGHT_PARTNER); }
void scene_remove_flight_partner(Scene& scene) { visit_the_flight_counter(scene, REMOVE_FLIGHT_PARTNER); }

void scene_witch_poverty(Scene& scene) {
    scene.tell(1057, 1058);
    scene.CLEAR_TEXT();
    scene.PL1_MOVE(scene.player + tiles(0, 1));
    scene.WAIT(1);
}

void scene_seeking_power(Scene& scene) {
    constexpr int FARE = 2000;
    // Checked before the picture darkens or anything is asked. Exactly 2000 is enough and leaves
    // 0, while 1999 gets the refusal.
    if (game.moni < FARE) return scene_witch_poverty(scene);

    scene.FADE_OUT_SOUND(scene.BGM, 1);
    scene.FADE_IN_PERSIST();
    scene.WAIT(2);
    scene.narrate(WHITE, 1059, 1064);
    scene.ADD_TEXT_YESNO();
    scene.IF_YES([&] {
        scene.SPEND_DOSH(FARE);
        scene.PLAY_SFX(snd_poison_damage);
        scene.narrate(WHITE, 1065, 1066);
        scene.run([] { UNLOCK_ACHIEMENT("witch"); });
        scene.CLEAR_NARRATIVE_TEXT();
        scene.WAIT(1);
        // Leaves with the persistent black still up; the refusal below stays in this room and so
        // has to lift it itself.
        scene.END_SCENE(rm_houses, {400, 1232});
    });
    scene.IF_NO([&] {
        scene.narrate(WHITE, 1067);
        // The player walks two tiles away in the dark and has arrived before the light returns.
        scene.PL1_MOVE(scene.player + tiles(0, 2), UNTIL_THERE);
        scene.CLEAR_NARRATIVE_TEXT();
        scene.FADE_OUT_PERSIST();
        scene.WAIT(2);
    });
}

void scene_waters_are_too_strong(Scene& scene) {
    scene.tell(907);
    // Waits for the step itself to end, where the next barrier allows a fixed 0.8 seconds.
    scene.PL1_MOVE(scene.player + tiles(0, -1), UNTIL_THERE);
}

void scene_a_strange_force(Scene& scene) {
    scene.tell(1068, 1069);
    scene.CLEAR_TEXT();
    scene.PL1_MOVE(scene.player + tiles(0, 1));
    scene.WAIT(0.8);
}

// No map starts these two yet.
void scene_monsters_all_alone(Scene& scene) { scene.tell(905, 906); }
// Does nothing when played, but its name is still found in the table.
void scene_professor(Scene&) {}

}  // namespace

// scene_witch_poverty is both listed here and called by scene_seeking_power, so a change to it
// shows in both.
Chapter service_scenes() {
    return {
        NAMED_SCENE(scene_ai_heal_party),
        NAMED_SCENE(scene_flight_center_offer),
        NAMED_SCENE(scene_fly_away),
        NAMED_SCENE(scene_trade_duplicate_call),
        NAMED_SCENE(scene_release_a_vorlani),
        NAMED_SCENE(scene_set_flight_partner),
        NAMED_SCENE(scene_remove_flight_partner),
        NAMED_SCENE(scene_witch_poverty),
        NAMED_SCENE(scene_seeking_power),
        NAMED_SCENE(scene_waters_are_too_strong),
        NAMED_SCENE(scene_a_strange_force),
        NAMED_SCENE(scene_monsters_all_alone),
        NAMED_SCENE(scene_professor),
    };
}

}  // namespace vorlani
