// Stages 0 to 2: the kitten, Ai under the counting tree, and the first dream of Maiko.

#include "data/new_monsters.h"
#include "scenes/catalogue.h"
#include "scenes/scripts/cast.h"
#include "scenes/trigger.h"

namespace vorlani {

// Plays the first steps of the story, from a mother's warning through the gift of a kitten to a
// dream and the waking from it. QUEST_MAIN goes from 0 to 1 with the kitten and from 1 to 2 on
// leaving for the dream; the other scenes leave it alone. Scenes also hand over in two further
// ways: one lays the trigger that starts the next, and a persistent black put down before a change
// of room is lifted by a scene on the far side.
void scene_intro(Scene& scene) {
    const Puppet mom = puppet<Character>({160, 48});
    scene.PLAY_SOUND(snd_encounter_01, true);
    scene.FADE_OUT_SOUND(scene.BGM, 0, THEN_STOP);
    scene.MOVE_CAMERA(scene.trigger + tiles(-2, 1), 3);
    scene.face(mom, DIR_RIGHT);
    scene.SET_EMOJI(mom, EMOTE_ALARM);
    scene.say(MOM, 0, 2);
    scene.CLEAR_TEXT();
    scene.CLEAR_CAMERA();
    // The music is started again before the encounter sound is faded out, so there is no gap of
    // silence between them.
    scene.PLAY_SOUND(scene.BGM, true, 3);
    scene.FADE_OUT_SOUND(snd_encounter_01, 1, THEN_STOP);
    scene.face(mom, DIR_DOWN);
}

namespace {

void scene_recieve_nekochan(Scene& scene) {
    const Puppet kitten = puppet<Monster>({96, 80});
    // ADD_TEXT does not wait for the player as say does, so the heart and the cry play while the
    // line is up; WAIT_INPUT then holds it.
    scene.ADD_TEXT(4);
    scene.SET_EMOJI(kitten, EMOTE_HEART);
    scene.WAIT(0.2);
    scene.PLAY_SFX(snd_cat);
    scene.WAIT_INPUT();
    scene.run([] { ADD_PLAYER_MONSTER(NEKOCHAN_SPECIES, 5, false, NEKOCHAN_VARIANT, {0, 18, 28}); });
    scene.DEL_OBJECT(kitten);
    scene.ADD_TEXT(5);
    scene.WAIT(0.2);
    scene.PLAY_SFX(snd_caught);
    scene.SFX_EMPHASIZE();
    scene.WAIT(0.2);
    scene.WAIT_INPUT();
    scene.CLEAR_TEXT();
    scene.QST_EDIT(QUEST_MAIN, 0, 1);
    // With this trigger gone, walking over {128, 112} can no longer start a scene.
    scene.DEL_OBJECT(puppet<CutsceneTrigger>({128, 112}));
}

void scene_take_nekochan(Scene& scene) {
    scene.PLAY_SFX(snd_cutscene_start);
    // Gives a height only, two tiles above the trigger; NONE stands in for x.
    scene.MOVE_CAMERA({NONE, scene.trigger.y - 2 * TILE}, 4);
    scene.say(MOM, 3);
    scene.CLEAR_CAMERA();
    scene.CLEAR_TEXT();
    scene.face(DIR_UP);
    scene.PL1_MOVE(scene.player + tiles(0, -1));
    scene.WAIT(1);
    // Ties the kitten's scene to QUEST_MAIN at 0, the same number that scene moves on from. That
    // is why scene_recieve_nekochan has to be defined above this one.
    scene.ADD_CUTSCENE_TRIGGER({80, 64}, QUEST_MAIN, 0, scene_recieve_nekochan, {3, 3});
}

void scene_found_tomodachi(Scene& scene) {
    scene.PLAY_SFX(snd_cutscene_start);
    scene.FADE_OUT_SOUND(scene.BGM, 0, THEN_STOP);
    scene.say(the_player(), 6);
    scene.tell(7, 8);
    scene.say(the_player(), 9);
    scene.tell(10);
    scene.CLEAR_TEXT();
    scene.FADE_IN_PERSIST();
    scene.WAIT(3);
    scene.narrate(WHITE, 11);
    scene.CLEAR_NARRATIVE_TEXT();
    scene.WAIT(0.5);
    // Set before END_SCENE, which leaves for another room and so has to come last.
    scene.QST_EDIT(QUEST_MAIN, 1, 2);
    scene.END_SCENE(rm_maiko_flashback);
}

void scene_where_is_maiko(Scene& scene) {
    scene.WAIT(1);
    // Lifts the persistent black that scene_found_tomodachi left behind on its way here.
    scene.FADE_OUT_PERSIST();
    scene.WAIT(1);
    scene.say(MAIKO, 12, 15);
}

void scene_maiko_cant_go_here(Scene& scene) {
    scene.say(MAIKO, 16);
    scene.pause(0.8);
}

void scene_maiko_is_scared(Scene& scene) {
    scene.say(MAIKO, 17);
    scene.CLEAR_FADE_PERSIST();
}

void scene_maiko_friends_are_gone(Scene& scene) { scene.say(MAIKO, 18); }

void scene_maikos_scared_of_monsters(Scene& scene) { scene.say(MAIKO, 19); }

void scene_maiko_needs_to_wake_up(Scene& scene) {
    scene.say(MAIKO, 20, 22);
    scene.pause(2);
    scene.fade_to_black(2);
    scene.narrate(WHITE, 23);
    scene.CLEAR_TEXT();
    // The fade above only darkens this scene for the narration. This persistent one carries over
    // the change of room, and scene_ai_murmurs_in_her_sleep takes it off.
    scene.FADE_IN_PERSIST();
    scene.WAIT(2);
    scene.END_SCENE(rm_houses, {896, 224});
}

void scene_ai_murmurs_in_her_sleep(Scene& scene) {
    const Speaker thinking{"", game.playable_character};
    scene.FADE_OUT_PERSIST();
    scene.FADE_IN_SOUND(scene.BGM, 0);
    scene.face(DIR_RIGHT);
    scene.WAIT(3);
    scene.say(AI, 24);
    scene.say(thinking, 25, 27);
    // Split into ADD_TEXT and WAIT_INPUT so that the player turns while the line is still showing.
    scene.ADD_TEXT(28, thinking);
    scene.face(DIR_DOWN);
    scene.WAIT_INPUT();
    scene.say(thinking, 29, 31);
}

}  // namespace

// Order in the list is story order. scene_intro is declared outside the unnamed namespace and can
// also be named directly by other code; the rest are reached through here.
Chapter opening_scenes() {
    return {
        NAMED_SCENE(scene_intro),
        NAMED_SCENE(scene_recieve_nekochan),
        NAMED_SCENE(scene_take_nekochan),
        NAMED_SCENE(scene_found_tomodachi),
        NAMED_SCENE(scene_where_is_maiko),
        NAMED_SCENE(scene_maiko_cant_go_here),
        NAMED_SCENE(scene_maiko_is_scared),
        NAMED_SCENE(scene_maiko_friends_are_gone),
        NAMED_SCENE(scene_maikos_scared_of_monsters),
        NAMED_SCENE(scene_maiko_needs_to_wake_up),
        NAMED_SCENE(scene_ai_murmurs_in_her_sleep),
    };
}

}  // namespace vorlani
