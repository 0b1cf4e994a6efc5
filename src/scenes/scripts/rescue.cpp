// Stages 25 to 31: Tenshou Tower, Magma, and Aki's dream.

#include "scenes/scripts/cast.h"

namespace vorlani {
namespace {

// Carries QUEST_MAIN from 25 to 31 through a capture, a rescue, two battles and a dream. No scene
// here edits 26 to 27: the boss battle at that point is given QUEST_MAIN as its quest_slot, and
// scene_rei_stays_behind picks up at 27. Music is handled by hand throughout, with the room's own
// track turned down before another is brought in. Changes of place happen under black.
void scene_bound_vorlani(Scene& scene) {
    scene.say(the_player(), 433, 439);
    scene.CLEAR_TEXT();
    scene.QST_EDIT(QUEST_MAIN, 25, 26);
}

void scene_rei_to_the_rescue(Scene& scene) {
    const Speaker xer_boss{"Xer Boss"};
    const Puppet boss = puppet<Npc>({624, 1920}), xe = puppet<Npc>({640, 1920});
    // One tile to the player's left, so turning the player left and Rei right makes them face each
    // other.
    const Puppet rei = puppet<Npc>(scene.player + tiles(-1, 0));
    const auto turn_to_each_other = [&] {
        scene.face(DIR_LEFT);
        scene.face(rei, DIR_RIGHT);
    };
    scene.HIDE_FOLLOWER();
    // Without THEN_STOP the room's music is faded but not told to stop; the encounter track that
    // replaces it is stopped once its part is over.
    scene.FADE_OUT_SOUND(scene.BGM, 1);
    scene.WAIT(1);
    scene.FADE_IN_SOUND(snd_encounter_02, 2);
    scene.say(xer_boss, 440, 441);
    scene.face(boss, DIR_RIGHT);
    scene.say(xer_boss, 442, 443);
    scene.face(boss, DIR_DOWN);
    scene.say(xer_boss, 444, 445);
    scene.pause(2);
    scene.say(XE, 446, 449);
    scene.CLEAR_TEXT();

    scene.emote({boss, xe}, EMOTE_ALARM);
    scene.PLAY_SFX(snd_exclamation);
    scene.WAIT(0.25);
    scene.say(STRANGER, 450, 451);
    scene.FADE_OUT_SOUND(snd_encounter_02, 1, THEN_STOP);
    scene.pause(0.5);
    scene.fade_to_black(2);
    // Brought in while the picture is black, so that Rei is simply there when it clears.
    scene.enter(rei, WALKER_REI, DIR_UP);
    scene.WAIT(0.5);
    scene.fade_back(1);

    scene.say(REI, 452);
    scene.say(XE, 453);
    scene.say(REI, 454);
    // Starts under the talk and is stopped before the battle, which is then given the same track
    // as its own music.
    scene.PLAY_SOUND(snd_battle_boss_1, true);
    scene.say(REI, 455, 458);
    turn_to_each_other();
    scene.say(REI, 459, 460);
    scene.face(DIR_UP);
    scene.face(rei, DIR_UP);
    scene.say(REI, 461);
    scene.say(XE, 462);
    turn_to_each_other();
    scene.say(REI, 463, 466);
    scene.FADE_OUT_SOUND(snd_battle_boss_1, 1, THEN_STOP);
    scene.pause(1.5);
    scene.START_BATTLE(PICTURE_BOSS, 75, {{23, 26}, {107, 26}, {109, 28}, {29, 28}, {122, 32}, {125, 32}});
    // Has to follow START_BATTLE, because it changes the settings of the battle that call has set
    // up.
    scene.EDIT_BATTLE_INFO({.quest_slot = QUEST_MAIN,
                            .transition = spr_battle_transition_xers,
                            .backdrop = BACKDROP_XERS,
                            .music = snd_battle_boss_1,
                            .dark = true,
                            .partners = {{PICTURE_REI, PICTURE_XE}}});
    scene.WAIT(1.5);
}

void scene_rei_stays_behind(Scene& scene) {
    // Used for the teleport and again for END_SCENE, so the room is entered at the very point
    // where the player has already been put.
    constexpr Point VAULT_FLOOR{896, 1968};
    scene.face(DIR_UP);
    scene.PL1_TELEPORT({640, 1952});
    scene.say(REI, 467, 469);
    scene.pause(0.5);
    scene.FADE_OUT_SOUND(scene.BGM, 1);
    scene.FADE_IN_PERSIST();
    scene.WAIT(2);
    scene.PL1_TELEPORT(VAULT_FLOOR);
    scene.QST_EDIT(QUEST_MAIN, 27, 28);
    // The party is reset and rested while the persistent black is up.
    scene.RESET_BATTLE_PARTY();
    scene.rest_here();
    scene.WAIT(2);
    scene.END_SCENE(scene.room, VAULT_FLOOR);
}

void scene_you_got_magma(Scene& scene) {
    scene.FADE_OUT_SOUND(scene.BGM, 1);
    scene.WAIT(2);
    scene.face(DIR_LEFT);
    scene.FADE_IN_SOUND(snd_dramatic_4, 0.5);
    scene.say(STRANGER, 470);
    scene.say({"Magma"}, 471, 482);
    scene.CLEAR_TEXT();
    scene.wild_battle({130, 40}, BACKDROP_XERS, spr_battle_transition_bite);
    // This fight is given no quest slot, so the script itself moves the quest on, unlike the boss
    // battle in scene_rei_to_the_rescue.
    scene.QST_EDIT(QUEST_MAIN, 28, 29);
}

void scene_voices_in_my_head_again(Scene& scene) {
    scene.FADE_OUT_SOUND(scene.BGM, 2);
    scene.WAIT(0.5);
    scene.fade_to_black(1);
    scene.narrate(MAGMAS_VOICE, 483);
    scene.narrate(WHITE, 484);
    scene.narrate(MAGMAS_VOICE, 485, 487);
    // The words go first and the picture stays black for two seconds more before the room returns.
    scene.CLEAR_NARRATIVE_TEXT();
    scene.WAIT(2);
    scene.fade_back(1);
    scene.QST_EDIT(QUEST_MAIN, 29, 30);
}

void aki_and_hana_say_goodbye(Scene& scene) {
    const Speaker hana{"Hana"};
    const Puppet aki = puppet<Npc>({424, 96});
    scene.say(AKI, 488, 489);
    scene.say(STRANGER, 490);
    scene.face(aki, DIR_UP);
    scene.say(AKI, 491);
    scene.say(STRANGER, 492, 494);
    scene.say(AKI, 495);
    scene.say(hana, 496, 497);
    scene.face(aki, DIR_RIGHT);
    scene.pause(1.5);
    scene.face(aki, DIR_UP);
    scene.say(AKI, 498);
    scene.say(hana, 499, 500);
    scene.say(AKI, 501, 502);
    scene.pause(1.5);
    scene.face(aki, DIR_RIGHT);
    scene.say(AKI, 503);
    scene.pause(2);
    scene.say(hana, 504);
    scene.say(AKI, 505);
    scene.say(hana, 506);
    scene.say(AKI, 507);
    scene.face(aki, DIR_UP);
    scene.pause(2);
    scene.say(AKI, 508);
    scene.pause(2);
    scene.say(hana, 509, 510);
    scene.pause(2);
    // The numbers go on at 920 and not at 511, since 511 to 513 are narrated by
    // scene_aki_is_dreaming after this talk.
    scene.say(AKI, 920, 922);
    scene.say(hana, 923);
    scene.pause(2);
    scene.face(aki, DIR_DOWN);
    scene.say(AKI, 924, 925);
    scene.pause(0.5);
}

void scene_aki_is_dreaming(Scene& scene) {
    scene.WAIT(0.5);
    scene.FADE_IN_PERSIST();
    scene.WAIT(1);
    scene.FADE_OUT_SOUND(scene.BGM, 1, THEN_STOP);
    scene.WAIT(1);
    // Changes the room in the middle of the scene without ending it, so the script can carry on
    // into the dream and come back.
    scene.SET_ROOM(rm_maiko_flashback_2);
    scene.WAIT(1.5);
    scene.FADE_IN_SOUND(snd_dramatic_2, 2);
    // Aimed at Aki's own point, because the dream is about Aki and Hana and the player is not
    // placed in it.
    scene.MOVE_CAMERA({424, 96});
    scene.FADE_OUT_PERSIST();
    aki_and_hana_say_goodbye(scene);

    scene.FADE_IN_PERSIST();
    scene.FADE_OUT_SOUND(snd_dramatic_2, 4, THEN_STOP);
    scene.WAIT(3.5);
    scene.narrate(GADRIELS_VOICE, 511, 513);
    scene.CLEAR_NARRATIVE_TEXT();
    scene.WAIT(1.5);
    // The way back to the world map, made under the second black and before it is lifted.
    scene.PL1_TELEPORT({8016, 1952}, rm_worldmap);
    scene.FADE_OUT_PERSIST();
    scene.WAIT(1);
    scene.QST_EDIT(QUEST_MAIN, 30, 31);
}

}  // namespace

// aki_and_hana_say_goodbye is not listed, as it relies on the room and camera that
// scene_aki_is_dreaming prepares.
Chapter rescue_scenes() {
    return {
        NAMED_SCENE(scene_bound_vorlani),           NAMED_SCENE(scene_rei_to_the_rescue),
        NAMED_SCENE(scene_rei_stays_behind),        NAMED_SCENE(scene_you_got_magma),
        NAMED_SCENE(scene_voices_in_my_head_again), NAMED_SCENE(scene_aki_is_dreaming),
    };
}

}  // namespace vorlani
