// Fairy Island, values 0 to 10: Rei's call, the Great Forest, Sindella and Kthuune.

#include "runtime/audio.h"
#include "scenes/scripts/cast.h"

namespace vorlani {

void fairy_island_intro(Scene& scene) { scene.say({"Prof. Rei"}, 1400, 1405); }

namespace {

/// The player is put down somewhere else behind a black screen.
void cut_to(Scene& scene, Point player, Point camera) {
    scene.fade_to_black(2);
    scene.PL1_TELEPORT(player);
    // The camera gets its own point because it need not centre on the player. In
    // scene_forest_entry the player lands at {752, 768} while the camera goes to {752, 752}, 16
    // higher. Both moves belong between the two fades, or the jump would be seen.
    scene.MOVE_CAMERA(camera, 4);
    scene.fade_back(1.5);
}

// The quest goes from 1 to 2 only after the last line has been read and cleared.
// scene_island_arrival later edits from 2, so the two numbers have to stay in step.
void fairy_island_explanation(Scene& scene) {
    scene.WAIT(0.5);
    cut_to(scene, {640, 80}, {640, 80});
    scene.say(PROF_REI, 1406, 1420);
    scene.CLEAR_TEXT();
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 1, 2);
}

// One point serves both the camera and the player, so the view is centred on the landing place
// when the picture returns.
void ride_the_current(Scene& scene, Point to) {
    scene.fade_to_black(2);
    scene.MOVE_CAMERA(to);
    scene.PL1_TELEPORT(to);
    scene.fade_back(1);
}

// Warns the player, clears the text so that none hangs over the black screen, then lets the
// current carry them to {9056, 3872}. No quest value changes here or in the return ride.
void scene_strong_currents(Scene& scene) {
    scene.tell(1421, 1423);
    scene.CLEAR_TEXT();
    ride_the_current(scene, {9056, 3872});
}

// The way back lands at {7376, 4144} and says nothing, so there is no text to clear before the
// fade.
void scene_strong_currents_return(Scene& scene) { ride_the_current(scene, {7376, 4144}); }

void scene_island_arrival(Scene& scene) {
    const Puppet rei = puppet<Actor>({9040, 3488});
    cut_to(scene, {9056, 3488}, {9056, 3488});
    scene.fly_in({rei}, AS_MUSIC);
    // Rei is an Actor that this scene flies in itself, so the figure has to arrive before it can
    // be given a column and a facing. The same order of fly_in, dressing and a short wait is kept
    // in the scenes below.
    scene.SETUP_NPC(rei, WALKER_REI, DIR_DOWN);
    scene.WAIT(0.75);
    scene.face(rei, DIR_UP);
    scene.say(REI, 1425, 1426);
    scene.say({"Old Guy"}, 1427);
    scene.say(ELDER, 1428, 1436);
    // Rei stands at x 9040 and the player at x 9056 in the same row, so right and left make them
    // face each other.
    scene.face(rei, DIR_RIGHT);
    scene.face(DIR_LEFT);
    scene.say(REI, 1437, 1443);
    scene.CLEAR_TEXT();
    scene.fade_to_black(2);
    // Both figures are removed while the screen is black, so they are simply gone when it clears.
    // The second is an Npc already standing 16 above the player, and it is found by its point: if
    // it is placed elsewhere, this point must change with it.
    scene.DEL_OBJECT(rei);
    scene.DEL_OBJECT(puppet<Npc>({9056, 3472}));
    scene.fade_back(1);
    scene.face(DIR_DOWN);
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 2, 3);
}

// The two grunts are Npcs standing side by side, 64 above the spot where the player is put. They
// turn down to the player, then to each other to talk, then away from each other to leave. The
// quest goes from 3 to 4.
void scene_forest_entry(Scene& scene) {
    const Speaker grunts{"Xer Grunts"};
    const Puppet left = puppet<Npc>({752, 704}), right = puppet<Npc>({768, 704});
    cut_to(scene, {752, 768}, {752, 752});
    scene.SET_EMOJI(left, EMOTE_ALARM);
    scene.SET_EMOJI(right, EMOTE_ANGER);
    scene.say(grunts, 1444, 1446);
    scene.face({left, right}, DIR_DOWN);
    scene.emote({left, right}, EMOTE_ALARM);
    scene.pause(1.5);
    scene.face(left, DIR_RIGHT);
    scene.face(right, DIR_LEFT);
    scene.say(grunts, 1447, 1449);
    scene.CLEAR_TEXT();
    // FADE_IN is what darkens the screen here; fade_back undoes it below. The turns and the 2
    // second wait come after it, so the grunts are deleted once the dark has had time to close.
    scene.FADE_IN();
    scene.face(left, DIR_LEFT);
    scene.face(right, DIR_RIGHT);
    scene.WAIT(2);
    scene.DEL_OBJECT(left);
    scene.DEL_OBJECT(right);
    // Still in the dark, the camera drops from {752, 752} to the player's own point, ready for
    // play to go on.
    scene.MOVE_CAMERA({752, 768}, 4);
    scene.fade_back(1.5);
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 3, 4);
    scene.face(DIR_DOWN);
}

void scene_green_fairy(Scene& scene) {
    const Puppet boss_with_the_net = puppet<Npc>({1376, 208}), boss = puppet<Npc>({1312, 208});
    const Puppet girl = puppet<Actor>({1296, 192}), boy = puppet<Actor>({1296, 224});
    const Puppet rei = puppet<Actor>({1392, 192}), aki = puppet<Actor>({1392, 224});
    scene.say(STRANGER, 1450);
    scene.SFX_EMPHASIZE(1);
    scene.face(boss_with_the_net, DIR_RIGHT);
    scene.startle({boss_with_the_net, THE_PLAYER});
    scene.pause(1.5);
    scene.fade_to_black(2);
    scene.MOVE_CAMERA({1360, 220}, 4);
    // The boss with the net takes over the point kept in boss, and the player is put on the point
    // that became free, {1376, 208}. From here on the figure is addressed as boss, as in the
    // startle below, since puppets are told apart by where they stand.
    scene.SET_NPC_LOCATION(boss_with_the_net, boss.at);
    scene.PL1_TELEPORT({1376, 208});
    scene.FADE_OUT_SOUND(scene.BGM, 1.5);
    scene.fade_back(1.5);

    scene.PLAY_SOUND(snd_battle_boss_1, true);
    scene.fly_in({girl, boy}, AS_MUSIC);
    scene.SETUP_NPC(girl, WALKER_GRUNT_GIRL, DIR_RIGHT);
    scene.SETUP_NPC(boy, WALKER_GRUNT_BOY, DIR_RIGHT);
    scene.WAIT(0.75);
    scene.say(XER_MEMBER, 1451, 1453);
    scene.face(DIR_RIGHT);
    // boss_with_the_net would name the player's present spot by now, so this list uses boss.
    scene.startle({girl, boy, boss, THE_PLAYER});
    scene.pause(1);
    scene.fly_in({rei, aki}, AS_MUSIC);
    scene.SETUP_NPC(rei, WALKER_REI, DIR_LEFT);
    scene.SETUP_NPC(aki, WALKER_AKI, DIR_LEFT);
    scene.WAIT(0.75);
    scene.say(REI, 1454, 1455);
    scene.SET_EMOJI(boy, EMOTE_ANGER);
    scene.face(DIR_LEFT);
    scene.say(XER_MEMBER, 1456, 1458);
    scene.START_BATTLE(PICTURE_BOSS, 1830, {{95, 36}, {50, 36}, {135, 38}, {129, 42}});
    // The battle is handed the quest slot, and the scene makes no QST_EDIT of its own.
    // scene_forest_entry leaves the quest at 4 and scene_green_fairy_post_battle edits from 5, so
    // the step between them hangs on this slot.
    scene.EDIT_BATTLE_INFO(
        {QUEST_FAIRY_ISLAND, spr_battle_transition_xers, BACKDROP_FAIRY_FOREST, snd_battle_alt, true});
}

// Picks up the figures at the same points as in scene_green_fairy, but as Npcs where girl, boy and
// aki were Actors before the battle. A point changed in one scene has to be changed in the other.
void scene_green_fairy_post_battle(Scene& scene) {
    const Puppet boss = puppet<Npc>({1312, 208}), aki = puppet<Npc>({1392, 224});
    const Puppet girl = puppet<Npc>({1296, 192}), boy = puppet<Npc>({1296, 224});
    scene.face(DIR_LEFT);
    // With the player still at {1376, 208}, this shows {1360, 218}, towards the Xers on the left.
    // The later move by {16, 10} gives {1392, 218}, between the rows of Rei and Aki.
    scene.MOVE_CAMERA(scene.player + Point{-16, 10}, 4);
    scene.WAIT(1);
    scene.say(XER_MEMBER, 1460, 1461);
    scene.face(boss, DIR_LEFT);
    scene.say(XER_MEMBER, 1462, 1463);
    scene.emote({girl, boy}, EMOTE_TEARS);
    scene.say({"Xer Grunts"}, 1464);
    scene.CLEAR_TEXT();
    scene.fly_out({boss, girl, boy}, AS_MUSIC);
    scene.MOVE_CAMERA(scene.player + Point{16, 10}, 4);
    scene.WAIT(1);
    scene.face(DIR_RIGHT);
    scene.say(AKI, 1465);
    scene.say(REI, 1466, 1471);
    scene.pause(0.75);
    scene.say(AKI, 1472, 1475);
    scene.CLEAR_TEXT();
    scene.fly_out({aki}, AS_MUSIC);
    scene.WAIT(0.75);
    scene.face(DIR_DOWN);
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 5, 6);
}

// The story moves on before each fairy's battle, so its outcome does not matter.
void scene_green_fairy_battle(Scene& scene) {
    scene.say({"Sindella", 17}, 1480, 1481);
    scene.CLEAR_TEXT();
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 6, 7);
    scene.wild_battle({125, 40}, BACKDROP_FAIRY_FOREST, spr_battle_transition_leaves);
}

// Kept outside the functions because xe_stops_pim brings this actor in and
// the_friends_hold_the_clearing still addresses it afterwards.
constexpr Puppet XE_IN_THE_CLEARING = puppet<Actor>({736, 352});

// First half of scene_fire_fairy_death. It leaves Xe standing in the clearing and snd_main_theme
// playing; the second half needs the one, and the caller fades out the other.
void xe_stops_pim(Scene& scene) {
    const Speaker grunt{"Xers Grunt"};
    const Puppet pim = puppet<Npc>({752, 336}), friend_of_pim = puppet<Npc>({768, 336});
    scene.say(grunt, 1482, 1483);
    scene.face({friend_of_pim, pim}, DIR_DOWN);
    scene.startle({friend_of_pim, pim});
    scene.PLAY_SOUND(snd_battle_boss_1);
    scene.pause(1);
    scene.say(grunt, 1484, 1487);
    scene.ADD_TEXT(1488, grunt);
    scene.WAIT(1.5);
    scene.CLEAR_TEXT();
    scene.FADE_OUT_SOUND(snd_battle_boss_1, 1);

    scene.fly_in({XE_IN_THE_CLEARING}, AS_MUSIC);
    scene.dress_as_trainer(XE_IN_THE_CLEARING, PICTURE_XE, DIR_DOWN);
    scene.WAIT(1.5);
    // Everything is silenced before the slice is played; the other way round, the slice would be
    // cut off too. The theme starts a second later.
    scene.run(sound_stop_all);
    scene.PLAY_SOUND(snd_slice);
    scene.SET_SPRITE(pim, spr_characters_keys_dead, WALKER_PIM);
    // Shifts the figure 4 right and 6 down. The pim puppet keeps its old point, so it is not used
    // again after this line.
    scene.SET_NPC_LOCATION(pim, {756, 342});
    scene.WAIT(1);
    scene.PLAY_SOUND(snd_main_theme);
    scene.face(XE_IN_THE_CLEARING, DIR_DOWN);
    scene.ADD_TEXT(1489, XE);
    scene.WAIT(1);
    scene.face(friend_of_pim, DIR_LEFT);
    scene.SET_EMOJI(friend_of_pim, EMOTE_ALARM);
    scene.say(XE, 1490, 1492);
    scene.face(friend_of_pim, DIR_DOWN);
    scene.say(STRANGER, 1493);
    scene.CLEAR_TEXT();
}

// Second half of scene_fire_fairy_death. It counts on Xe being there already and on the player
// standing at {768, 368}, just right of Rei, for their turns to face each other.
void the_friends_hold_the_clearing(Scene& scene) {
    const Puppet rei = puppet<Actor>({752, 368});
    const Puppet boy = puppet<Actor>({752, 352}), girl = puppet<Actor>({768, 352});
    const Puppet koi = puppet<Actor>({736, 384}), ai = puppet<Actor>({784, 384});
    // Captures by reference, which holds because it is called only before this function returns.
    const auto ai_cries_out = [&](int line) {
        scene.PLAY_SFX(snd_exclamation);
        scene.SET_EMOJI(ai, EMOTE_ALARM);
        scene.say(AI, line);
    };
    scene.fly_in({rei}, AS_MUSIC);
    scene.dress_as_trainer(rei, PICTURE_REI, DIR_LEFT);
    scene.WAIT(0.75);
    scene.face(rei, DIR_UP);
    scene.say(PROF_REI, 1494);
    scene.say(XE, 1495);
    scene.face(rei, DIR_RIGHT);
    scene.face(DIR_LEFT);
    scene.say(PROF_REI, 1496);
    scene.face(rei, DIR_UP);
    scene.face(DIR_UP);
    scene.SET_EMOJI(XE_IN_THE_CLEARING, EMOTE_ALARM);
    scene.say(XE, 1497);
    scene.CLEAR_TEXT();

    scene.fly_in({boy, girl}, AS_MUSIC);
    scene.dress_as_trainer(boy, PICTURE_GRUNT_BOY, DIR_DOWN);
    scene.dress_as_trainer(girl, PICTURE_GRUNT_GIRL, DIR_DOWN);
    scene.WAIT(0.75);
    scene.say(XER_MEMBER, 1498);
    scene.CLEAR_TEXT();
    // Moves the view 8 down from where the caller set it, since Koi and Ai arrive lower, at y 384.
    scene.MOVE_CAMERA({768, 376}, 4);
    scene.fly_in({koi, ai}, AS_MUSIC);
    scene.dress_as_trainer(koi, PICTURE_KOI, DIR_UP);
    scene.dress_as_trainer(ai, PICTURE_AI, DIR_UP);
    scene.WAIT(0.75);
    scene.say(AI, 1499);
    ai_cries_out(1500);
    scene.face(rei, DIR_DOWN);
    scene.say(PROF_REI, 1501);
    scene.face(rei, DIR_UP);
    scene.say(PROF_REI, 1502, 1503);
    scene.say(AI, 1504);
    scene.face(koi, DIR_RIGHT);
    scene.say(KOI, 1505);
    ai_cries_out(1506);
    scene.pause(1.5);
}

// The cut comes first because both halves rely on where it puts the player. Afterwards the player
// is flown out of the clearing to meet the elder at {752, 256}, and the quest goes from 7 to 8.
void scene_fire_fairy_death(Scene& scene) {
    const Puppet elder = puppet<Actor>({752, 256});
    scene.WAIT(0.5);
    scene.FADE_OUT_SOUND(scene.BGM, 1);
    cut_to(scene, {768, 368}, {768, 368});
    scene.STOP_SOUND(scene.BGM);
    xe_stops_pim(scene);
    the_friends_hold_the_clearing(scene);

    scene.FADE_IN();
    scene.FADE_OUT_SOUND(snd_main_theme, 2);
    // Built from the player's real position, because THE_PLAYER carries an empty point and a
    // flight needs somewhere to start.
    scene.fly_out({puppet<Player>(scene.player)}, AS_MUSIC);
    scene.WAIT(1.75);
    scene.MOVE_CAMERA({768, 272}, 4);
    scene.WAIT(0.5);
    // The flight took the player away, so a new player object is added at {768, 256} before
    // anything turns it and before the picture returns. The elder lands 16 to its left.
    scene.ADD_OBJECT(puppet<Player>({768, 256}));
    scene.face(DIR_DOWN);
    scene.fade_back(1.5);

    scene.fly_in({elder}, AS_MUSIC);
    scene.SETUP_NPC(elder, WALKER_ELDER, DIR_DOWN);
    scene.WAIT(0.75);
    scene.face(elder, DIR_RIGHT);
    scene.face(DIR_LEFT);
    scene.say(ELDER, 1507, 1509);
    scene.pause(1);
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 7, 8);
}

void scene_fire_fairy_battle(Scene& scene) {
    scene.WAIT(0.5);
    // Raises the view by 8 while Kthuune speaks; it is set back on the player before the battle
    // begins.
    scene.MOVE_CAMERA(scene.player + Point{0, -8}, 4);
    scene.WAIT(1.5);
    scene.say({"Kthuune", 18}, 1510, 1513);
    scene.MOVE_CAMERA(scene.player, 4);
    scene.pause(1);
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 8, 9);
    scene.wild_battle({122, 40}, 10, spr_battle_transition_bite);
}

void scene_fire_fairy_post_battle(Scene& scene) {
    // Worked out once, from the position held on entry and before the teleport, so both upward
    // looks go to the same spot.
    const Point looking_up = scene.player + Point{0, -8};
    const Puppet xe = puppet<Actor>({8880, 3600}), boss = puppet<Actor>({8896, 3600});
    const Puppet rei = puppet<Actor>({8896, 3632});
    scene.PL1_TELEPORT({8880, 3632});
    scene.face(DIR_UP);
    scene.WAIT(1);
    scene.fly_in({xe}, AS_MUSIC);
    scene.dress_as_trainer(xe, PICTURE_XE, DIR_DOWN);
    scene.MOVE_CAMERA(looking_up, 4);
    scene.WAIT(1);
    scene.say(XE, 1515);
    scene.say(STRANGER, 1516);
    scene.CLEAR_TEXT();
    scene.MOVE_CAMERA(scene.player, 4);

    scene.fly_in({rei}, AS_MUSIC);
    scene.dress_as_trainer(rei, PICTURE_REI, DIR_LEFT);
    scene.face(DIR_RIGHT);
    scene.WAIT(0.75);
    scene.say(PROF_REI, 1517);
    scene.MOVE_CAMERA(looking_up, 4);
    scene.face(rei, DIR_UP);
    scene.face(DIR_UP);
    scene.say(XE, 1518, 1519);
    scene.say(PROF_REI, 1520);
    scene.CLEAR_TEXT();

    scene.FLASH();
    scene.FADE_IN();
    scene.ADD_OBJECT_FLIGHT_ENTRY(boss, scene.pd);
    scene.WAIT(0.395);
    scene.FLASH();
    scene.dress_as_trainer(boss, PICTURE_BOSS, DIR_DOWN);
    scene.START_BATTLE(PICTURE_BOSS, 1831, {{23, 46}, {107, 46}, {109, 48}, {29, 48}, {112, 50}, {94, 50}});
    // Designated initializers must follow the order in which BattleInfo declares its fields, and
    // fields left out keep their defaults. The partners pair puts Rei and Xe beside the player. As
    // in scene_green_fairy, the quest slot goes to the battle and no QST_EDIT follows.
    scene.EDIT_BATTLE_INFO({.quest_slot = QUEST_FAIRY_ISLAND,
                            .transition = spr_battle_transition_bite,
                            .backdrop = BACKDROP_XERS,
                            .music = snd_battle_boss_1,
                            .dark = true,
                            .partners = {{PICTURE_REI, PICTURE_XE}}});
    scene.WAIT(1);
}

}  // namespace

// The scenes in the unnamed namespace can be reached from outside only through this list, so a new
// one does nothing until it is entered here. The helpers are left out because they rely on the
// set-up done by their callers.
Chapter fairy_island_scenes() {
    return {
        NAMED_SCENE(fairy_island_intro),       NAMED_SCENE(fairy_island_explanation),
        NAMED_SCENE(scene_strong_currents),    NAMED_SCENE(scene_strong_currents_return),
        NAMED_SCENE(scene_island_arrival),     NAMED_SCENE(scene_forest_entry),
        NAMED_SCENE(scene_green_fairy),        NAMED_SCENE(scene_green_fairy_post_battle),
        NAMED_SCENE(scene_green_fairy_battle), NAMED_SCENE(scene_fire_fairy_death),
        NAMED_SCENE(scene_fire_fairy_battle),  NAMED_SCENE(scene_fire_fairy_post_battle),
    };
}

}  // namespace vorlani
