// Stages 20 to 24: Hana's hut, the second dream, the Overlook, the great bell and Rei's long night.

#include "scenes/scripts/cast.h"

namespace vorlani {
namespace {

// Follows a long search through grief, a dream and two talks, taking QUEST_MAIN up to 25. This
// scene sets 21 outright, and four others each move it on by one from there. People met on the way
// are either Npcs already on the map, moved into place under black, or Actors whom a scene brings
// in itself. Where the follower is hidden at the start of a scene, that same scene shows it again
// before its end.
void scene_starting_to_loseit(Scene& scene) {
    scene.WAIT(2);
    scene.say(the_player(), 346, 354);
    scene.pause(2);
    scene.say(the_player(), 355, 358);
    scene.CLEAR_TEXT();
    // Sets 21 without naming the number before it, whereas QST_EDIT is given both the old and the
    // new one.
    scene.QST_EDIT_ABSOLUTE(QUEST_MAIN, 21);
}

void scene_another_flashback(Scene& scene) {
    const Speaker maiko{"Maiko"};
    scene.START_SCENE(rm_maiko_flashback_2);
    scene.WAIT(0.5);
    scene.FADE_OUT_SOUND(scene.BGM, 1);
    scene.PL1_SET_POSITION({128, 80}, scene.room, WITH_CAMERA);
    scene.face(DIR_LEFT);
    scene.WAIT(3);
    // FADE_OUT uncovers the picture and FADE_IN further down covers it, so the dream is seen
    // between the two.
    scene.FADE_OUT();
    scene.FADE_IN_SOUND(snd_dramatic_3, 5);
    scene.WAIT(3);
    scene.say(maiko, 359, 363);
    scene.pause(3);
    scene.say(STRANGER, 364, 366);
    scene.pause(2);
    scene.face(DIR_LEFT);
    scene.say(maiko, 367, 370);
    scene.pause(2);
    scene.FADE_IN();
    scene.FADE_OUT_SOUND(snd_dramatic_3, 3, THEN_STOP);
    scene.WAIT(4);
    // Done before END_SCENE, which returns to the world map and must stay the last step.
    scene.QST_EDIT(QUEST_MAIN, 21, 22);
    scene.END_SCENE(rm_worldmap, scene.player + tiles(0, -2));
}

// Puts the quest back to 21, the number scene_another_flashback moves on from, so that the dream
// can be played again. It writes to the game directly and adds no step to the scene.
void scene_another_flashback_reset(Scene&) { game.quest[QUEST_MAIN] = 21; }

void scene_is_this_maiko(Scene& scene) {
    const Speaker calling{game.player_name};
    // Three tiles above the start, and Maiko is seven above, which leaves four tiles between them
    // once the player has walked here. Aki's landing place is one tile to the left.
    const Point lookout = scene.player + tiles(0, -3);
    const Puppet maiko = puppet<Npc>(scene.player + tiles(0, -7));
    const Puppet aki = puppet<Actor>(lookout + tiles(-1, 0));
    scene.HIDE_FOLLOWER();
    scene.WAIT(0.5);
    scene.FADE_OUT_SOUND(scene.BGM, 1);
    scene.WAIT(1);
    scene.enter(maiko, WALKER_MAIKO_WORN, DIR_DOWN);
    scene.WAIT(0.5);
    scene.MOVE_CAMERA(lookout, 4);
    // UNTIL_THERE holds the script until the walk is over, so the first words come with the player
    // at the lookout.
    scene.PL1_MOVE(lookout, UNTIL_THERE);
    scene.WAIT(1);
    scene.say(STRANGER, 371);
    scene.say(the_player(), 372);
    scene.pause(1);
    scene.say(STRANGER, 373);
    scene.pause(1);
    scene.say(STRANGER, 374);
    scene.pause(1);

    scene.face(maiko, DIR_LEFT);
    scene.WAIT(0.5);
    scene.DEL_OBJECT_FLIGHT_EXIT(maiko, scene.pd);
    // The cry stays on the screen during the flight, because ADD_TEXT does not wait; await_flyer
    // does the waiting.
    scene.ADD_TEXT(375, calling);
    scene.await_flyer();
    scene.pause(0.5);
    scene.FADE_IN_SOUND(snd_dramatic_3, 5, 0.5);
    scene.WAIT(2.5);
    scene.face(DIR_RIGHT);
    scene.say(calling, 376);
    scene.pause(1.5);

    scene.MOVE_CAMERA(scene.player + tiles(0, -2), 3);
    scene.fly_in({aki});
    // Follows fly_in, which brings Aki into the scene; there is nobody to dress and turn before
    // that.
    scene.SETUP_NPC(aki, WALKER_AKI, DIR_DOWN);
    scene.WAIT(0.75);
    scene.face(DIR_LEFT);
    scene.face(aki, DIR_RIGHT);
    scene.say(AKI, 377, 380);
    scene.CLEAR_TEXT();
    scene.FADE_IN_PERSIST();
    scene.WAIT(1);
    scene.FADE_OUT_SOUND(snd_dramatic_3, 4, THEN_STOP);
    scene.WAIT(4);
    // Made in the dark, after the music has had four seconds to fade out.
    scene.PL1_TELEPORT({944, 1376}, rm_houses);
    scene.FADE_OUT_PERSIST();
    scene.WAIT(1);
    scene.UNHIDE_FOLLOWER();
    scene.QST_EDIT(QUEST_MAIN, 22, 23);
}

void scene_looking_for_maiko(Scene& scene) {
    const Puppet aki = puppet<Npc>({304, 1488});
    // Takes the words away first, then holds the empty black: silence(3) leaves three seconds with
    // nothing to read.
    const auto silence = [&](double seconds) {
        scene.CLEAR_NARRATIVE_TEXT();
        scene.WAIT(seconds);
    };
    scene.WAIT(0.5);
    scene.FADE_OUT_SOUND(scene.BGM, 1);
    scene.fade_to_black(2);
    // Turned before being moved, since the puppet names Aki by the old point {304, 1488}.
    scene.face(aki, DIR_UP);
    scene.SET_NPC_LOCATION(aki, scene.player + tiles(-1, 0));
    scene.WAIT(0.5);
    scene.fade_back(1);
    scene.say(AKI, 381, 388);
    scene.tell(389, 391);
    scene.CLEAR_TEXT();

    scene.fade_to_black(3);
    scene.narrate_for(4, WHITE, 392);
    silence(3);
    scene.narrate_for(3, MAIKOS_VOICE, 393);
    scene.PLAY_SFX(snd_screen_flash);
    scene.WAIT(2);
    silence(4);
    // Shown at once and gone after 1.25 seconds, much quicker than the lines timed by narrate_for
    // around it.
    scene.ADD_NARRATIVE_TEXT(394, WHITE, AT_ONCE);
    scene.WAIT(1.25);
    silence(5);
    scene.narrate(WHITE, 395, 398);
    scene.narrate(MAIKOS_VOICE, 399);
    silence(2);
    scene.narrate_for(3, GADRIELS_VOICE, 999);
    scene.QST_EDIT(QUEST_MAIN, 23, 24);
    scene.END_SCENE(rm_worldmap, {4464, 800});
}

void scene_is_aiko_ok(Scene& scene) {
    // One tile to the left of the player, so left and right are the directions in which the two
    // look at each other.
    const Puppet rei = puppet<Actor>(scene.player + tiles(-1, 0));
    scene.HIDE_FOLLOWER();
    scene.WAIT(1);
    scene.FADE_OUT_SOUND(scene.BGM, 2);
    scene.fade_to_black(2);
    scene.FADE_IN_SOUND(snd_dramatic_3, 3);
    scene.enter(rei, WALKER_REI, DIR_UP);
    scene.WAIT(0.5);
    scene.fade_back(1.5);

    scene.face(DIR_LEFT);
    scene.face(rei, DIR_RIGHT);
    scene.say(REI, 400, 402);
    scene.tell(403);
    scene.say(REI, 404);
    scene.pause(2);
    scene.face(rei, DIR_UP);
    scene.WAIT(2);
    scene.say(REI, 405, 417);
    scene.pause(2.5);
    scene.face(rei, DIR_RIGHT);
    scene.say(REI, 418, 423);
    scene.pause(1);
    scene.face(rei, DIR_UP);
    scene.say(REI, 424, 430);
    scene.face(rei, DIR_RIGHT);
    scene.say(REI, 431, 432);
    scene.pause(2);

    scene.face(DIR_UP);
    scene.WAIT(0.5);
    scene.FADE_OUT_SOUND(snd_dramatic_3, 2, THEN_STOP);
    scene.fade_to_black(2);
    // Rei leaves under black, as on arrival, and the follower comes back only after the picture
    // has cleared.
    scene.DEL_OBJECT(rei);
    scene.WAIT(0.5);
    scene.fade_back(1.5);
    scene.UNHIDE_FOLLOWER();
    scene.QST_EDIT(QUEST_MAIN, 24, 25);
}

}  // namespace

// scene_another_flashback_reset is listed like the others although it plays nothing, so it can be
// started by name as well.
Chapter search_scenes() {
    return {
        NAMED_SCENE(scene_starting_to_loseit),      NAMED_SCENE(scene_another_flashback),
        NAMED_SCENE(scene_another_flashback_reset), NAMED_SCENE(scene_is_this_maiko),
        NAMED_SCENE(scene_looking_for_maiko),       NAMED_SCENE(scene_is_aiko_ok),
    };
}

}  // namespace vorlani
