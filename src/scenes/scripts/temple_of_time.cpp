// Fairy Island, values 10 to 19: Xe's fall, the deep sea, the sword, the three keepers of the clock and Duskalina.

#include "runtime/audio.h"
#include "scenes/scripts/cast.h"

namespace vorlani {
namespace {

// First the General's place and later the player's, directly to the right of the elder at x 624.
constexpr Point BESIDE_THE_ELDER{640, 2768};
constexpr Puppet ELDER_AT_HOME = puppet<Npc>({624, 2768});
constexpr Point BEFORE_THE_CLOCK{7808, 4128};

// First part of scene_xe_goes_berserk. Xe, the boss and Rei are addressed by their spots in the
// room, while Aki is flown in. It ends with the picture still up; the caller does the fade.
void xe_puts_on_the_last_shawl(Scene& scene) {
    const Puppet xe = puppet<Npc>({8880, 3600}), boss = puppet<Npc>({8896, 3600}), rei = puppet<Npc>({8896, 3648});
    const Puppet aki = puppet<Actor>({8864, 3616});
    scene.MOVE_CAMERA(scene.player, 4);
    scene.SET_SPRITE(xe, spr_trainers_keys, PICTURE_XE);
    scene.face(DIR_UP);
    scene.WAIT(0.5);
    scene.FADE_OUT_SOUND(scene.BGM, 1, THEN_STOP);
    scene.WAIT(1);
    // The wait before this is as long as the fade, so the music has died away before everything is
    // stopped and the next piece starts. The same four steps come again when Aki lands.
    scene.run(sound_stop_all);
    scene.PLAY_SOUND(snd_dramatic_4, true);
    scene.say(XE, 1525, 1527);
    scene.face(boss, DIR_LEFT);
    scene.say(XER_MEMBER, 1528);
    scene.say(XE, 1529);
    scene.face(boss, DIR_DOWN);
    scene.say(XE, 1530, 1531);
    scene.face(boss, DIR_LEFT);
    scene.say(PROF_REI, 1532);
    scene.CLEAR_TEXT();

    scene.SETUP_NPC(xe, WALKER_XE_SWORD_RAISED, DIR_DOWN);
    scene.WAIT(1);
    scene.face(boss, DIR_LEFT);
    scene.SET_EMOJI(rei, EMOTE_ALARM);
    scene.SET_NPC_IMAGE(xe, WALKER_XE_SHAWLED);
    scene.WAIT(0.75);
    scene.fly_in({aki}, AS_MUSIC);
    scene.dress_as_trainer(aki, PICTURE_AKI, DIR_LEFT);
    scene.FADE_OUT_SOUND(snd_dramatic_4, 1, THEN_STOP);
    scene.WAIT(1);
    scene.run(sound_stop_all);
    scene.PLAY_SOUND(snd_speedy_attack);
    scene.WAIT(1.75);
    scene.say(XE, 1533, 1534);

    scene.SET_SPRITE(xe, spr_characters_keys_dead, WALKER_XE);
    // Moves the lying figure 4 pixels right and 6 down from where Xe stood.
    scene.SET_NPC_LOCATION(xe, {8884, 3606});
    scene.face(boss, DIR_LEFT);
    scene.PLAY_SOUND(snd_cutscene_start);
    scene.SET_EMOJI(boss, EMOTE_ALARM);
    scene.say(XER_MEMBER, 1535);
    scene.pause(1.5);
    scene.face(aki, DIR_DOWN);
    scene.say(AKI, 1536, 1549);
    scene.pause(1);
}

void the_elder_and_the_general_quarrel(Scene& scene) {
    const Speaker general{"General"};
    scene.say(STRANGER, 1560, 1561);
    // The elder has the even lines and the General the odd ones: 1562 and 1563, up to 1568 and
    // 1569. After four rounds the talk goes on at 1570, so a line added to the exchange shifts the
    // ranges below as well.
    for (int line = 1562; line < 1570; line += 2) {
        scene.say(ELDER, line);
        scene.say(general, line + 1);
    }
    scene.say(ELDER, 1570, 1575);
    scene.say(general, 1576, 1577);
    scene.say(ELDER, 1578, 1582);
    scene.say(general, 1583);
    scene.say(ELDER, 1584);
    scene.say(general, 1585);
    scene.pause(1);
}

// Three places in a row, parted by black screens: the fall of Xe, the quarrel in the elder's
// house, and the elder's talk with the player. Teleports and changes of figures are put between a
// fade out and a fade back.
void scene_xe_goes_berserk(Scene& scene) {
    const Puppet general = puppet<Actor>(BESIDE_THE_ELDER);
    xe_puts_on_the_last_shawl(scene);
    scene.fade_to_black(1.5);
    scene.narrate(WHITE, 1550);
    scene.CLEAR_NARRATIVE_TEXT();
    scene.WAIT(2);

    scene.PL1_TELEPORT({624, 2832}, rm_houses);
    scene.face(DIR_UP);
    // The elder is addressed one step lower, at y 2784, and moved up to the spot by which the rest
    // of the scene names him.
    scene.SET_NPC_LOCATION(puppet<Npc>({624, 2784}), ELDER_AT_HOME.at);
    scene.enter(general, WALKER_GENERAL, DIR_LEFT);
    // x 632 is halfway between the elder at 624 and the General at 640.
    scene.MOVE_CAMERA({632, 2824}, 4);
    scene.fade_back(2);
    the_elder_and_the_general_quarrel(scene);

    scene.fade_to_black(1);
    // The General has to leave first, because the player is put on the same spot in the next
    // entry.
    scene.DEL_OBJECT(general);
    // No room is named, so only the position changes and the player stays in the house.
    scene.PL1_TELEPORT(BESIDE_THE_ELDER);
    scene.face(ELDER_AT_HOME, DIR_RIGHT);
    scene.MOVE_CAMERA({632, 2792}, 4);
    scene.face(DIR_LEFT);
    scene.fade_back(1);
    scene.say(ELDER, 1590, 1600);
    scene.pause(1);
    scene.face(DIR_DOWN);
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 10, 11);
}

// Carries the player to another room in the dark. The flag is changed before the picture returns,
// so the player is never seen in the new room in the wrong state.
void take_the_submarine(Scene& scene, int line, Room room, Point to, bool submerged) {
    scene.tell(line);
    scene.CLEAR_TEXT();
    scene.fade_to_black(2);
    scene.PL1_TELEPORT(to, room);
    // Despite its name this sets the flag to the value given and does not flip it, so a repeated
    // ride leaves it right.
    scene.TOGGLE_SUBMARINE(submerged);
    scene.WAIT(0.5);
    scene.fade_back(1);
}

// The way down sets the flag and the way back clears it. Neither ride edits a quest.
void scene_boaty_time(Scene& scene) { take_the_submarine(scene, 1587, rm_caves, {7904, 3456}, true); }
void scene_boaty_time_finished(Scene& scene) { take_the_submarine(scene, 1588, rm_fairy_forest, {224, 400}, false); }

void scene_water_fairy_battle(Scene& scene) {
    scene.WAIT(0.5);
    scene.MOVE_CAMERA(scene.player + Point{0, -10}, 4);
    scene.WAIT(1);
    scene.say({"Millian"}, 1625, 1631);
    // The quest moves on before the battle is asked for, so this step does not depend on how the
    // battle ends.
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 11, 12);
    scene.MOVE_CAMERA(scene.player, 4);
    scene.pause(1);
    // 14 stands in the place where scene_purple_fairy_battle passes BACKDROP_NIGHT.
    scene.wild_battle({128, 40}, 14, spr_battle_transition_bite);
}

void scene_sword_of_time(Scene& scene) {
    scene.WAIT(0.5);
    scene.fade_to_black(1);
    scene.face(DIR_LEFT);
    scene.PL1_TELEPORT(BESIDE_THE_ELDER);
    scene.MOVE_CAMERA(BESIDE_THE_ELDER, 4);
    // Puts the elder exactly on the point by which he is addressed, the same one he is moved to in
    // scene_xe_goes_berserk.
    scene.SET_NPC_LOCATION(ELDER_AT_HOME, ELDER_AT_HOME.at);
    scene.face(ELDER_AT_HOME, DIR_RIGHT);
    scene.fade_back(2);
    scene.say(ELDER, 1601, 1620);
    scene.CLEAR_TEXT();
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 12, 13);
}

void scene_shrine_of_time(Scene& scene) {
    const Puppet elder = puppet<Actor>({5328, 864});
    scene.WAIT(0.5);
    scene.tell(1650, 1654);
    scene.pause(0.5);
    scene.fade_to_black(2);
    // Added behind the black screen, so the elder is simply there when the picture returns.
    scene.ADD_OBJECT(elder);
    scene.SETUP_NPC(elder, WALKER_ELDER_ROBED, DIR_DOWN);
    scene.fade_back(1);
    scene.say(ELDER, 1655, 1660);
    scene.startle({elder});
    scene.say(ELDER, 1661, 1663);
    scene.pause(0.5);

    scene.fade_to_black(2);
    scene.PL1_TELEPORT({112, 3232}, rm_houses);
    scene.face(DIR_UP);
    scene.fade_back(1);
    scene.say(ELDER, 1664, 1675);
    scene.pause(0.5);
    scene.face(DIR_DOWN);
    scene.rest_here();
    scene.WAIT(1.5);
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 13, 14);
}

/// The three keepers must be beaten in one visit.
void scene_temple_of_time_reset(Scene&) { game.quest[QUEST_FAIRY_ISLAND] = 14; }

// The team keeps the order of the list, and a species named twice is fielded twice, as 140 is in
// the third fight. The quest is passed on in the battle info, and none of the three keeper scenes
// edits it.
void fight_a_keeper(Scene& scene, int picture, int end_line, std::initializer_list<int> species) {
    std::vector<Opponent> team;
    for (int each : species) team.push_back({each, 50});
    scene.pause(0.5);
    scene.START_BATTLE(picture, end_line, team);
    scene.EDIT_BATTLE_INFO({QUEST_FAIRY_ISLAND, spr_battle_transition_rangers, BACKDROP_NIGHT, snd_battle_boss_1});
}

// Opens the second and third fights. Unlike scene_temple_of_time_1 it places neither the player
// nor the camera.
void next_keeper_speaks(Scene& scene, Point keeper, int first_line, int last_line) {
    scene.face(DIR_UP);
    scene.WAIT(0.5);
    scene.SET_EMOJI(puppet<Trainer>(keeper), EMOTE_ALARM);
    scene.say(STRANGER, first_line, last_line);
}

void scene_temple_of_time_1(Scene& scene) {
    scene.WAIT(0.5);
    scene.fade_to_black(2);
    scene.PL1_TELEPORT(BEFORE_THE_CLOCK);
    scene.face(DIR_UP);
    scene.MOVE_CAMERA(BEFORE_THE_CLOCK, 4);
    scene.fade_back(1.5);
    scene.say(STRANGER, 1680, 1685);
    fight_a_keeper(scene, PICTURE_TODAY, 1850, {77, 71, 107, 143});
}

void scene_temple_of_time_2(Scene& scene) {
    // This keeper and the next stand 32 pixels to either side of x 7808, where the player was put
    // before the clock.
    next_keeper_speaks(scene, {7840, 4080}, 1686, 1687);
    fight_a_keeper(scene, PICTURE_YESTERDAY, 1851, {51, 96, 112, 137});
}

void scene_temple_of_time_3(Scene& scene) {
    next_keeper_speaks(scene, {7776, 4080}, 1688, 1690);
    fight_a_keeper(scene, PICTURE_TOMORROW, 1852, {80, 140, 109, 140});
}

void scene_temple_of_time_4(Scene& scene) {
    scene.face(DIR_UP);
    scene.WAIT(0.5);
    scene.say(STRANGER, 1691, 1715);
    // 17 is the 14 set by scene_temple_of_time_reset plus one for each of the three battles.
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 17, 18);
    scene.pause(0.5);
    scene.fade_to_black(2);
    for (int keeper = 0; keeper < 3; ++keeper) scene.DEL_OBJECT(puppet<Trainer>({7808, 4080}));
    scene.MOVE_CAMERA(BEFORE_THE_CLOCK, 4);
    scene.fade_back(1.5);
}

void scene_purple_fairy_battle(Scene& scene) {
    scene.FADE_OUT_SOUND(scene.BGM, 2, THEN_STOP);
    scene.WAIT(0.5);
    scene.MOVE_CAMERA({7040, 3408}, 3);
    scene.WAIT(0.5);
    scene.say({"Duskalina", 20}, 1476, 1478);
    // Edited ahead of the battle, as in scene_water_fairy_battle.
    scene.QST_EDIT(QUEST_FAIRY_ISLAND, 18, 19);
    scene.face(DIR_DOWN);
    scene.MOVE_CAMERA(scene.player, 4);
    scene.pause(1);
    scene.wild_battle({117, 50}, BACKDROP_NIGHT, spr_battle_transition_bite);
}

}  // namespace

// The only way to these scenes from outside, since they are local to the file. Shared parts such
// as fight_a_keeper are not listed.
Chapter temple_of_time_scenes() {
    return {
        NAMED_SCENE(scene_xe_goes_berserk),      NAMED_SCENE(scene_boaty_time),
        NAMED_SCENE(scene_boaty_time_finished),  NAMED_SCENE(scene_water_fairy_battle),
        NAMED_SCENE(scene_sword_of_time),        NAMED_SCENE(scene_shrine_of_time),
        NAMED_SCENE(scene_temple_of_time_reset), NAMED_SCENE(scene_temple_of_time_1),
        NAMED_SCENE(scene_temple_of_time_2),     NAMED_SCENE(scene_temple_of_time_3),
        NAMED_SCENE(scene_temple_of_time_4),     NAMED_SCENE(scene_purple_fairy_battle),
    };
}

}  // namespace vorlani
