// Stages 19 and 20: roll call, Aki's raid and the way out through the Hush.

#include <algorithm>

#include "scenes/scripts/cast.h"

namespace vorlani {
namespace {

// These four are addressed by several parts of scene_link_up_with_aki, so their spots are kept in
// one place. Aki stands at x 832 with a pirate behind him on either side, at 816, and all three
// look right towards the grunt at 864.
constexpr Puppet GRUNT = puppet<Actor>({864, 80});
constexpr Puppet AKI_RAIDING = puppet<Actor>({832, 80});
constexpr Puppet UPPER_PIRATE = puppet<Actor>({816, 64});
constexpr Puppet LOWER_PIRATE = puppet<Actor>({816, 96});

/// Says why, and walks the player a tile back.
void turn_back(Scene& scene, int first_line, int last_line, Direction way) {
    scene.WAIT(0.1);
    scene.tell(first_line, last_line);
    scene.CLEAR_TEXT();
    // The goal is one step from the position held in scene.player. The wait after it covers the
    // walk, and only then is the player turned to face the same way.
    scene.PL1_MOVE(scene.player + step_towards(way));
    scene.WAIT(0.8);
    scene.face(way);
}

// turn_back takes a range of lines, so a single line is given as both its first and its last. None
// of these three scenes edits a quest.
void scene_what_are_you_doing(Scene& scene) { turn_back(scene, 285, 285, DIR_UP); }
void scene_what_are_you_doing2(Scene& scene) { turn_back(scene, 990, 990, DIR_UP); }
void end_of_the_road(Scene& scene) { turn_back(scene, 286, 288, DIR_DOWN); }

// The builder turns to the player while the text is still up, which is why ADD_TEXT and WAIT_INPUT
// are used apart. He turns back once the player has been sent a tile to the left.
void scene_this_xers_under_construction(Scene& scene) {
    const Puppet builder = puppet<Npc>({208, 64});
    scene.WAIT(0.1);
    scene.ADD_TEXT(244);
    scene.face(builder, DIR_LEFT);
    scene.WAIT_INPUT();
    scene.CLEAR_TEXT();
    scene.PL1_MOVE(scene.player + tiles(-1, 0));
    scene.face(builder, DIR_RIGHT);
    scene.WAIT(0.8);
}

// First part of scene_link_up_with_aki. The grunt lands two tiles to the left of the player, and
// both are then moved to the roll call in the dark.
void a_grunt_fetches_the_recruit(Scene& scene) {
    const Puppet grunt = puppet<Actor>(scene.player + tiles(-2, 0));
    scene.WAIT(0.1);
    scene.ADD_TEXT(245, XERS_GRUNT);
    scene.startle({THE_PLAYER});
    scene.FADE_OUT_SOUND(scene.BGM, 3);
    scene.WAIT_INPUT();
    scene.CLEAR_TEXT();
    scene.fly_in({grunt});
    scene.SETUP_NPC(grunt, WALKER_GRUNT_BOY, DIR_DOWN);
    scene.WAIT(0.75);
    scene.face(grunt, DIR_RIGHT);
    scene.WAIT(0.5);
    scene.say(XERS_GRUNT, 246, 248);
    scene.face(grunt, DIR_DOWN);
    scene.say(XERS_GRUNT, 249);
    scene.face(grunt, DIR_RIGHT);
    scene.say(XERS_GRUNT, 250);
    scene.pause(0.75);
    scene.face(DIR_DOWN);
    scene.WAIT(0.5);
    scene.SET_EMOJI(THE_PLAYER, EMOTE_TEARS);
    scene.WAIT(1.75);
    scene.face(DIR_LEFT);
    scene.WAIT(0.25);

    scene.fade_to_black(1);
    // Here he gets the spot by which the later parts know him. From now on he is addressed as
    // GRUNT and no longer by the place where he landed.
    scene.MOV_OBJECT(grunt, GRUNT.at, 2);
    // Holds the scene until the player has arrived, so the picture does not return in the middle
    // of the walk.
    scene.PL1_MOVE({880, 80}, UNTIL_THERE);
    scene.HIDE_FOLLOWER();
    // Without a speed the camera jumps, which the black screen hides.
    scene.MOVE_CAMERA({880, 80});
    scene.WAIT(1.5);
    scene.fade_back(2);
}

void the_recruit_makes_a_run_for_it(Scene& scene) {
    scene.tell(251);
    scene.ADD_TEXT(252);
    scene.PLAY_SFX(snd_cutscene_start);
    scene.WAIT(0.5);
    // This music runs on through the following parts: aki_breaks_in stops it and fades it in
    // again, and xe_surrounds_the_raiders fades it out for good.
    scene.PLAY_SOUND(snd_battle_boss_1, true);
    scene.WAIT_INPUT();
    scene.tell(253);
    scene.CLEAR_TEXT();

    scene.face(DIR_DOWN);
    scene.SET_EMOJI(THE_PLAYER, EMOTE_ALARM);
    scene.WAIT(1.75);
    scene.face(DIR_LEFT);
    // Each leg of the run holds the scene until it is done. Otherwise the next PL1_MOVE would
    // replace the target on the way, and the player would cut the corner at {960, 80}.
    scene.PL1_MOVE({896, 80}, UNTIL_THERE);
    // Three looks of 0.25 each, so 0.75 in all before the dash to the right.
    for (Direction glance : {DIR_LEFT, DIR_RIGHT, DIR_LEFT}) {
        scene.face(glance);
        scene.WAIT(0.25);
    }
    scene.face(DIR_RIGHT);
    scene.PL1_MOVE({960, 80}, UNTIL_THERE);
    scene.face(DIR_UP);
    scene.PL1_MOVE({960, 64}, UNTIL_THERE);
    scene.startle({GRUNT});
    scene.ADD_TEXT(254);
    scene.WAIT(0.5);
    scene.CLEAR_TEXT();
}

void aki_breaks_in(Scene& scene) {
    scene.emote({THE_PLAYER, GRUNT}, EMOTE_ALARM);
    scene.PLAY_SFX(snd_explosion_01);
    scene.WAIT(1.25);
    scene.PLAY_SFX(snd_cutscene_start);
    scene.tell(255);
    scene.face(DIR_LEFT);
    scene.face(GRUNT, DIR_DOWN);
    scene.tell(256, 259);
    scene.pause(0.75);
    scene.startle({THE_PLAYER, GRUNT});
    scene.say(STRANGER, 260);
    scene.CLEAR_TEXT();
    scene.face(GRUNT, DIR_LEFT);
    scene.face(DIR_LEFT);

    // fly_in brings the figures in without an ADD_OBJECT before it. SETUP_NPC comes after it, here
    // and for the other arrivals in this file.
    scene.fly_in({UPPER_PIRATE, AKI_RAIDING, LOWER_PIRATE});
    scene.SETUP_NPC(UPPER_PIRATE, WALKER_PIRATE, DIR_RIGHT);
    scene.SETUP_NPC(AKI_RAIDING, WALKER_AKI, DIR_RIGHT);
    scene.SETUP_NPC(LOWER_PIRATE, WALKER_PIRATE, DIR_RIGHT);
    scene.WAIT(1.5);
    scene.say(AKI, 261);
    scene.face(AKI_RAIDING, DIR_DOWN);
    scene.say(AKI, 262);
    scene.face(AKI_RAIDING, DIR_RIGHT);
    scene.SET_EMOJI(AKI_RAIDING, EMOTE_ALARM);
    scene.say(AKI, 263, 265);
    scene.STOP_SOUND(snd_battle_boss_1);
    scene.pause(1);

    scene.emote({THE_PLAYER, GRUNT}, EMOTE_ANGER);
    scene.face(GRUNT, DIR_RIGHT);
    scene.WAIT(1.5);
    scene.tell(266);
    scene.FADE_IN_SOUND(snd_battle_boss_1, 1);
    scene.face(GRUNT, DIR_LEFT);
    scene.say(AKI, 267);
    scene.pause(0.5);
}

// Closes the ring: Xe and the aide land at x 880, to the right of the raiders, and the guards at
// 800, to their left. The raiders look left only after the guards have landed.
void xe_surrounds_the_raiders(Scene& scene) {
    const Puppet xe = puppet<Actor>({880, 64}), aide = puppet<Actor>({880, 96});
    const Puppet upper_guard = puppet<Actor>({800, 64}), lower_guard = puppet<Actor>({800, 96});
    scene.startle({UPPER_PIRATE, AKI_RAIDING, LOWER_PIRATE, THE_PLAYER, GRUNT});
    scene.say({"???, ???"}, 268);
    scene.pause(1.25);
    scene.fly_in({xe, aide});
    scene.SETUP_NPC(xe, WALKER_XE, DIR_LEFT);
    scene.SETUP_NPC(aide, WALKER_GRUNT_GIRL, DIR_LEFT);
    scene.WAIT(1.5);
    scene.SET_EMOJI(xe, EMOTE_SWEAT);
    scene.say(STRANGER, 269, 271);
    scene.tell(272);
    scene.pause(0.75);

    scene.startle({UPPER_PIRATE, AKI_RAIDING, LOWER_PIRATE});
    scene.WAIT(1);
    scene.fly_in({upper_guard, lower_guard});
    scene.SETUP_NPC(upper_guard, WALKER_GUARD_2, DIR_RIGHT);
    scene.SETUP_NPC(lower_guard, WALKER_GUARD_1, DIR_RIGHT);
    scene.WAIT(1);
    scene.face({UPPER_PIRATE, AKI_RAIDING, LOWER_PIRATE}, DIR_LEFT);
    scene.SET_EMOJI(AKI_RAIDING, EMOTE_ALARM);
    scene.say(AKI, 278, 282);
    scene.CLEAR_TEXT();
    scene.FADE_OUT_SOUND(snd_battle_boss_1, 2, THEN_STOP);
    scene.WAIT(1.5);
}

// Joins the four parts in story order; each relies on the figures and the music the one before it
// has left. After them the player wakes at another spot of the same room.
void scene_link_up_with_aki(Scene& scene) {
    constexpr Point LOST_PROPERTY{400, 1472};
    // A direct call and not an entry, so it is done while the scene is being put together, before
    // the grunt says his first line.
    hand_back_pedestal_creatures();
    a_grunt_fetches_the_recruit(scene);
    the_recruit_makes_a_run_for_it(scene);
    aki_breaks_in(scene);
    xe_surrounds_the_raiders(scene);

    scene.fade_to_black(3);
    scene.PL1_TELEPORT(LOST_PROPERTY);
    scene.MOVE_CAMERA(LOST_PROPERTY);
    scene.PLAY_SFX(snd_door);
    scene.WAIT(1.75);
    scene.narrate(WHITE, 283, 284);
    scene.CLEAR_NARRATIVE_TEXT();
    scene.WAIT(2);
    scene.rest_here();
    scene.WAIT(4.5);
    scene.fade_back(1.5);
    scene.FADE_IN_SOUND(scene.BGM, 4);
    scene.WAIT(0.75);
    scene.face(DIR_DOWN);
    // Sets 20 whatever the counter holds, where QST_EDIT is given both the old and the new value.
    scene.QST_EDIT_ABSOLUTE(QUEST_MAIN, 20);
}

void scene_a_whole_new_world(Scene& scene) {
    scene.FADE_OUT_SOUND(scene.BGM, 2, THEN_STOP);
    scene.WAIT(0.25);
    scene.tell(289, 295);
    scene.CLEAR_TEXT();
    scene.fade_to_black(2);
    scene.FADE_IN_SOUND(snd_dramatic_1, 4, 0.25);
    scene.WAIT(3.5);
    int line = 296;
    // One duration for each line: 13 of them take the narration from 296 to 308.
    for (double seconds : {3.0, 1.5, 1.25, 1.5, 1.5, 1.5, 1.0, 2.5, 2.25, 0.5, 0.5, 0.5, 2.0}) {
        scene.narrate_for(seconds, WHITE, line++);
    }
    // Goes on with the same counter, so 15 durations cover 309 to 323. An entry added to or
    // dropped from the first list would shift these lines too.
    for (double seconds : {3.0, 3.0, 1.5, 0.5, 2.5, 0.75, 0.5, 2.0, 4.0, 1.5, 2.0, 2.0, 1.5, 3.0, 1.5}) {
        scene.narrate_for(seconds, MAIKOS_VOICE, line++);
    }
    scene.FADE_OUT_SOUND(snd_dramatic_1, 1.5, THEN_STOP);
    scene.CLEAR_NARRATIVE_TEXT();
    scene.WAIT(5);
    // The player stays in this room, so the camera has to be taken along by hand. Both jump while
    // the screen is still black; CLEAR_FADE comes last.
    scene.PL1_SET_POSITION({960, 1488}, scene.room, WITH_CAMERA);
    scene.face(DIR_UP);
    scene.CLEAR_FADE();
}

// The floor of 20 for the quest is worked out from the counter as it stands when the scene is put
// together: 19 becomes 20, and 25 would stay 25.
void scene_not_supposed_tobe_here(Scene& scene) {
    scene.FADE_OUT_SOUND(scene.BGM, 3, THEN_STOP);
    scene.WAIT(2);
    scene.FADE_IN_SOUND(snd_dramatic_2, 4, 0.5);
    scene.WAIT(1);
    scene.say(STRANGER, 324, 345);
    scene.pause(1);
    scene.FADE_OUT_SOUND(snd_dramatic_2, 5, THEN_STOP);
    // A battle lost much later can wake the player in this base, and must not rewind the story.
    scene.QST_EDIT_ABSOLUTE(QUEST_MAIN, std::max(game.quest[QUEST_MAIN], 20));
    scene.fade_to_black(6.5);
    scene.PL1_SET_PLAYABLE(NONE);
    scene.END_SCENE(rm_houses, {400, 1232});
}

}  // namespace

// Makes the file's local scenes known outside. The four parts of scene_link_up_with_aki are not
// entries of their own, as they only work one after the other.
Chapter xer_central_scenes() {
    return {
        NAMED_SCENE(scene_what_are_you_doing),
        NAMED_SCENE(scene_what_are_you_doing2),
        NAMED_SCENE(end_of_the_road),
        NAMED_SCENE(scene_this_xers_under_construction),
        NAMED_SCENE(scene_link_up_with_aki),
        NAMED_SCENE(scene_a_whole_new_world),
        NAMED_SCENE(scene_not_supposed_tobe_here),
    };
}

}  // namespace vorlani
