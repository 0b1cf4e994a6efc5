// Stages 32 to 39: Tsuki, the two dragons, Darkshawl Peak and Gad'riel.

#include "runtime/audio.h"
#include "scenes/scripts/cast.h"

namespace vorlani {
namespace {

// Puts the player 16 to the right of Tsuki's Npc and turns the two towards each other, so the talk
// looks the same from wherever it was started. The quest leaves at 33, the value
// scene_took_you_long_enough edits from.
void scene_defeated_tsuki(Scene& scene) {
    scene.face(puppet<Npc>({7936, 2400}), DIR_RIGHT);
    scene.PL1_TELEPORT({7952, 2400});
    scene.face(DIR_LEFT);
    scene.say({"Tsuki"}, 600, 615);
    scene.CLEAR_TEXT();
    scene.INCREMENT_BADGES(4);
    scene.QST_EDIT(QUEST_MAIN, 32, 33);
}

// Looks up at the dragon, darkens the screen, and moves the player out to the world map before the
// battle starts, not after it. tiles_ahead is how far the view climbs; it is negated because y
// grows downwards.
void face_a_dragon(Scene& scene, int species, int backdrop, int tiles_ahead, Point outside_the_lair) {
    scene.WAIT(1);
    scene.MOVE_CAMERA(scene.player + tiles(0, -tiles_ahead), 1);
    scene.WAIT(2);
    scene.FADE_IN_PERSIST();
    scene.WAIT(2);
    scene.PL1_TELEPORT(outside_the_lair, rm_worldmap);
    // The new room looks up its own music and backdrop a moment later, and would undo those of the battle.
    scene.WAIT(0.25);
    scene.wild_battle({species, 50}, backdrop, spr_battle_transition_bite, true);
}

// The two lairs differ only in these arguments: the view climbs 4 tiles here and 2 for the other.
// Species 132 and 134 come back at the same 50 in Gad'riel's battle.
void scene_capture_draco(Scene& scene) { face_a_dragon(scene, 132, 4, 4, {9200, 1264}); }
void scene_capture_midnight(Scene& scene) { face_a_dragon(scene, 134, 5, 2, {8864, 1280}); }

// Pushes the player one tile down and waits 0.8 seconds before the text. The quest value stays as
// it is.
void scene_strange_force(Scene& scene) {
    scene.PL1_MOVE(scene.player + tiles(0, 1));
    scene.WAIT(0.8);
    scene.tell(1070, 1072);
    scene.pause(1);
}

/// Aki speaks to the player on his right, glances up the mountain for the second line, and turns back.
void aki_takes_stock(Scene& scene, Puppet aki, int first_line, int last_line) {
    scene.face(aki, DIR_RIGHT);
    scene.face(DIR_LEFT);
    scene.say(AKI, first_line);
    scene.face(aki, DIR_UP);
    scene.say(AKI, first_line + 1);
    scene.face(aki, DIR_RIGHT);
    scene.say(AKI, first_line + 2, last_line);
}

void scene_took_you_long_enough(Scene& scene) {
    // Taken from the player's place on entry and not worked out again after the teleport below.
    const Puppet aki = puppet<Npc>(scene.player + tiles(-1, -1));
    scene.ADD_PAINTING(
        {.sprite = spr_maiko_eye, .paint_scale = SCREEN_WIDTH, .animate = 0, .end_on_animation_end = true});
    scene.MOVE_CAMERA({8929, 1136}, 4);
    scene.WAIT(0.8);
    // Black falls at once, without a fade, so that the teleport on the next line is not seen.
    scene.FADE_IN(BLACK, AT_ONCE);
    scene.PL1_TELEPORT({8928, 1136});
    scene.WAIT(0.1);
    scene.face(DIR_UP);
    scene.fade_back(1.75);
    scene.fly_in({aki});
    scene.SETUP_NPC(aki, WALKER_AKI_ONE_EYED, DIR_DOWN);
    scene.WAIT(0.75);
    aki_takes_stock(scene, aki, 640, 642);
    scene.pause(0.5);
    // Aki steps to the tile above the player and is deleted there a moment later, as he joins the
    // party.
    scene.MOV_OBJECT(aki, scene.player + tiles(0, -1), 1);
    scene.WAIT(0.25);
    scene.DEL_OBJECT(aki);
    scene.tell(643);
    scene.CLEAR_TEXT();
    // Stays in force after this scene ends, until scene_that_was_intense calls RESET_BATTLE_PARTY.
    // The two calls belong together across the stages from 34 to 36.
    scene.SET_BATTLE_PARTY(PICTURE_AKI);
    scene.QST_EDIT(QUEST_MAIN, 33, 34);
}

void scene_that_was_intense(Scene& scene) {
    const Puppet aki = puppet<Npc>(scene.player + tiles(-1, 0));
    scene.face(DIR_UP);
    scene.enter(aki, WALKER_AKI_ONE_EYED, DIR_UP);
    scene.WAIT(1);
    aki_takes_stock(scene, aki, 630, 639);
    scene.pause(1);
    scene.face(aki, DIR_DOWN);
    scene.WAIT(0.3);
    scene.fly_out({aki});
    scene.WAIT(0.6);
    scene.RESET_BATTLE_PARTY();
    scene.QST_EDIT(QUEST_MAIN, 35, 36);
}

// Returns a fresh BattleInfo each time, so scene_destroyer_of_worlds can change its partners
// without touching the other battles.
BattleInfo gadriels_battle(int quest_slot) {
    return {quest_slot, spr_battle_transition_bite, BACKDROP_NIGHT, snd_main_theme, true};
}

// Shared by the real meeting and its echo, which differ in the quest slot and the opponents. The
// shadows are taken by value and moved on into the battle, so they must not be used after that
// line.
void confront_gadriel(Scene& scene, int quest_slot, std::vector<Opponent> shadows) {
    scene.face(DIR_UP);
    scene.FADE_OUT_SOUND(scene.BGM, 1, THEN_STOP);
    scene.FADE_IN_SOUND(snd_dramatic_2, 1);
    scene.say(STRANGER, 998);
    scene.say(GADRIEL, 997);
    scene.say(GADRIEL, 514, 529);
    scene.CLEAR_TEXT();
    scene.START_BATTLE(PICTURE_GADRIEL, 1073, std::move(shadows));
    scene.EDIT_BATTLE_INFO(gadriels_battle(quest_slot));
    scene.WAIT(1.5);
}

void scene_face_to_face(Scene& scene) {
    confront_gadriel(scene, QUEST_MAIN, {{113, 42}, {113, 42}, {114, 45}, {114, 45}, {132, 50}, {134, 50}});
}

/// The echo of that night in the Temple of Time.
void scene_face_to_face_clone(Scene& scene) {
    // NONE in place of QUEST_MAIN keeps this battle from being tied to the story. One of the two
    // {113, 42} entries is replaced by a {113, 70} at the end of the list.
    confront_gadriel(scene, NONE, {{113, 42}, {114, 45}, {114, 45}, {132, 50}, {134, 50}, {113, 70}});
    scene.PL1_TELEPORT({7712, 3808});
}

void scene_destroyer_of_worlds(Scene& scene) {
    BattleInfo two_against_one = gadriels_battle(QUEST_MAIN);
    // gadriels_battle leaves partners unset; here a pair is given although neither place has a
    // picture. It has to be set before EDIT_BATTLE_INFO receives the struct.
    two_against_one.partners = {NONE, NONE};
    scene.face(DIR_UP);
    scene.FADE_OUT_SOUND(scene.BGM, 1, THEN_STOP);
    scene.say(GADRIEL, 530, 535);
    scene.CLEAR_TEXT();
    scene.START_BATTLE(PICTURE_GADRIEL, 1074, {{130, 70}});
    scene.EDIT_BATTLE_INFO(two_against_one);
    scene.WAIT(1.5);
}

void scene_magma_reset(Scene& scene) {
    scene.WAIT(0.5);
    // Sets 36 whatever the value was, where QST_EDIT would need to be told the old one. 36 is what
    // scene_that_was_intense leaves, so the story stands again before Gad'riel's first battle. The
    // scene then ends in the same room and place.
    scene.QST_EDIT_ABSOLUTE(QUEST_MAIN, 36);
    scene.END_SCENE(scene.room, scene.player);
}

void scene_the_end(Scene& scene) {
    scene.face(DIR_UP);
    scene.FADE_OUT_SOUND(scene.BGM, 0.2, THEN_STOP);
    scene.PLAY_SOUND(snd_dramatic_4, false, 1);
    scene.WAIT(1);
    scene.say(GADRIEL, 536, 543);
    scene.CLEAR_TEXT();
    scene.FADE_IN_PERSIST();
    scene.WAIT(3);
    scene.narrate_for(3, WHITE, 544);
    scene.CLEAR_NARRATIVE_TEXT();
    scene.WAIT(1);
    // Started before the narration, so the music sinks over 15 seconds while the player reads. The
    // shorter fade further down stops whatever is left of it.
    scene.FADE_OUT_SOUND(snd_dramatic_4, 15);
    scene.narrate(WHITE, 545, 550);
    scene.narrate(WHITE, 550);  // twice, because two of them were hiding
    scene.CLEAR_NARRATIVE_TEXT();
    scene.WAIT(2);
    scene.FADE_OUT_SOUND(snd_dramatic_4, 0.5, THEN_STOP);
    scene.WAIT(0.5);
    scene.QST_EDIT(QUEST_MAIN, 38, STORY_ENDED);
    scene.rest_here();
    scene.WAIT(2.5);
    scene.run(sound_stop_all);
    scene.END_SCENE(rm_houses, {352, 96});
}

}  // namespace

// Makes the scenes above reachable from outside. face_a_dragon, aki_takes_stock, gadriels_battle
// and confront_gadriel take extra arguments, so they are called by scenes and not listed.
Chapter finale_scenes() {
    return {
        NAMED_SCENE(scene_defeated_tsuki),
        NAMED_SCENE(scene_capture_draco),
        NAMED_SCENE(scene_capture_midnight),
        NAMED_SCENE(scene_strange_force),
        NAMED_SCENE(scene_took_you_long_enough),
        NAMED_SCENE(scene_that_was_intense),
        NAMED_SCENE(scene_face_to_face),
        NAMED_SCENE(scene_face_to_face_clone),
        NAMED_SCENE(scene_destroyer_of_worlds),
        NAMED_SCENE(scene_magma_reset),
        NAMED_SCENE(scene_the_end),
    };
}

}  // namespace vorlani
