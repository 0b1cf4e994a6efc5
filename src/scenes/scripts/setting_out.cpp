// Stages 5 to 15: Koi, the starter, the first base, Rena, the first badge and the friends.

#include "data/captures.h"
#include "data/party.h"
#include "overworld/terrain.h"
#include "scenes/scripts/cast.h"

namespace vorlani {
namespace {

const Speaker XERS_BOSS{"Xer's Boss"};
// Koi fields it in both battles of this chapter, paired with 2 in the first and with 8 in
// scene_met_friends1.
constexpr int KOIS_CREATURE = 16;
constexpr Sprite spr_walking_box{"spr_walking_box"};
/// Frames of the box's walk a drawn frame, and pixels a frame.
constexpr double BOX_STRIDE = 0.1, BOX_PACE = 0.5;

// Koi lands one tile to the left of the player, so he looks right and the player left. His figure
// goes once the battle has been asked for; scene_first_battle_post enters a new one at the same
// offset from the player.
void scene_first_battle(Scene& scene) {
    const Puppet koi = puppet<Actor>(scene.player + tiles(-1, 0));
    scene.PLAY_SFX(snd_cutscene_start);
    scene.tell(32);
    scene.CLEAR_TEXT();
    scene.ADD_OBJECT(puppet<Collision>(koi.at), scene.pd);
    scene.fly_in({koi});
    scene.dress_as_trainer(koi, PICTURE_KOI, DIR_DOWN);
    scene.WAIT(0.75);
    scene.face(koi, DIR_RIGHT);
    scene.face(DIR_LEFT);
    scene.WAIT(0.25);
    scene.say(KOI, 33, 39);
    scene.CLEAR_TEXT();
    scene.START_BATTLE(PICTURE_KOI, 40, {{KOIS_CREATURE, 2}});
    // Comes straight after START_BATTLE, as with each battle in this file, and hands over the
    // quest. The scene itself has no QST_EDIT.
    scene.EDIT_BATTLE_INFO({QUEST_MAIN, spr_battle_transition_rangers});
    scene.WAIT(1.5);
    scene.DEL_OBJECT(koi);
}

void line_up_rei_and_the_starters(Scene& scene) {
    const Puppet rei = puppet<Actor>(scene.player + tiles(-1, 1));
    scene.ADD_OBJECT(rei, scene.pd - 1);
    scene.SETUP_NPC(rei, WALKER_REI, DIR_UP);
    // Column -1 is left free for Rei, so the row below the player reads: first starter, Rei,
    // second starter, third starter.
    constexpr int COLUMNS[] = {-2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        const Puppet starter = puppet<Actor>(scene.player + tiles(COLUMNS[i], 1));
        scene.ADD_OBJECT(starter, scene.pd - 1);
        scene.SET_SPRITE(starter, spr_monsters_mini_keys, STARTERS[i]);
    }
}

/// Where Rei, under the box, sets out from: far enough below that he walks into sight.
Puppet rei_under_the_box(const Scene& scene) { return puppet<Actor>(scene.player + tiles(-1, 5)); }

/// The camera looks further down, so that the row in front of the player stands clear of the text box, the speaker's
/// card and the name sign; and the box of starters walks up into that row.
void box_walks_up(Scene& scene) {
    const Puppet box = rei_under_the_box(scene);
    // Speed 3 turns into a cam_speed of 25 - 5 * 3 = 10.
    scene.MOVE_CAMERA(scene.player + Point{-TILE / 2, TILE * 3 / 2}, 3);
    scene.ADD_OBJECT(box, scene.pd - 1);
    scene.SET_SPRITE(box, spr_walking_box, 0);
    scene.ANI_OBJECT(box, BOX_STRIDE);
    // The walk goes from five tiles below the player to one: four tiles at half a pixel a frame,
    // or 8 * TILE frames.
    scene.MOV_OBJECT(box, scene.player + tiles(-1, 1), BOX_PACE);
    scene.ANI_OBJECT(box, 0, 0);
    scene.WAIT(0.3);
}

void scene_first_battle_post(Scene& scene) {
    // Called directly and not through scene.run, so the starters are marked as soon as this
    // function runs, before the scene's first entry plays.
    for (int species : STARTERS) mark_seen(species);
    const Puppet koi = puppet<Actor>(scene.player + tiles(-1, 0));
    scene.HIDE_FOLLOWER();
    scene.enter(koi, WALKER_KOI, DIR_RIGHT);
    scene.face(DIR_LEFT);
    scene.FADE_IN_SOUND(scene.BGM, 1);
    scene.say(KOI, 41, 45);
    scene.CLEAR_TEXT();
    box_walks_up(scene);
    scene.face(koi, DIR_DOWN);
    scene.face(DIR_DOWN);
    scene.say(KOI, 46);
    scene.tell(47);
    scene.CLEAR_TEXT();
    scene.WAIT(0.4);

    scene.fade_to_black(1.2);
    // The box stopped at (-1, 1), the very tile Rei is about to take, so it has to go before the
    // row is lined up. Both steps lie between the fades, where the swap is not seen. The helper
    // gives the spot the box set out from, not the one it reached.
    scene.DEL_OBJECT(rei_under_the_box(scene));
    line_up_rei_and_the_starters(scene);
    scene.WAIT(0.6);
    scene.fade_back(1);
    scene.say(REI, 48, 53);
    scene.ADD_TEXT(54, REI);
    scene.PLAY_SFX(snd_item_found);
    if (!inv_hasitem(ITEM_DEVICE)) scene.run([] { inv_giveitem(ITEM_DEVICE); });
    scene.SFX_EMPHASIZE();
    scene.WAIT_INPUT();
    scene.say(REI, 55, 58);
    scene.face(koi, DIR_RIGHT);
    scene.face(DIR_LEFT);
    scene.say(KOI, 59, 61);
    scene.face(koi, DIR_DOWN);
    scene.face(DIR_DOWN);
    scene.say(REI, 62);
    scene.pause(0.4);

    scene.FADE_IN_PERSIST();
    scene.WAIT(2.2);
    scene.QST_EDIT(QUEST_MAIN, 6, 7);
    // Stores the world map and this spot for the next room start without going there; the room
    // that opens now is the one END_SCENE names.
    scene.PL1_SET_POSITION({2704, 3392}, rm_worldmap);
    scene.HIDE_FOLLOWER();
    scene.END_SCENE(rm_choosestarter);
}

void scene_xers_first_encounter(Scene& scene) {
    const Puppet xer = puppet<Character>({2448, 2832});
    scene.WAIT(0.6);
    scene.say(STRANGER, 63);
    scene.face(xer, DIR_DOWN);
    scene.say(STRANGER, 64, 67);
    scene.say(XER_MEMBER, 68);
    scene.pause(0.6);
    scene.face(xer, DIR_RIGHT);
    scene.WAIT(1.5);
    scene.face(xer, DIR_DOWN);
    scene.WAIT(0.3);
    scene.fly_out({xer});
    scene.WAIT(0.6);
    scene.QST_EDIT(QUEST_MAIN, 7, 8);
}

// ADD_TEXT and WAIT_INPUT are used apart, so that the two turn to each other while the line is
// still up. No quest is edited, so the story stays where it was.
void scene_hey_you_cant_do_that(Scene& scene) {
    const Puppet warden = puppet<Npc>({1600, 2880});
    scene.WAIT(0.1);
    scene.ADD_TEXT(69, STRANGER);
    scene.face(warden, DIR_DOWN);
    scene.face(DIR_UP);
    scene.WAIT_INPUT();
    scene.CLEAR_TEXT();
    scene.PL1_MOVE(scene.player + tiles(1, 0));
    scene.face(warden, DIR_RIGHT);
    // Leaves time for the step to the right, since PL1_MOVE was not told to hold the scene
    // UNTIL_THERE.
    scene.WAIT(0.8);
}

// The scenes before and after the battle both address the pair by these points. The boss stands to
// the left of Xe, which is why he looks right and Xe left when they talk to each other.
constexpr Puppet BOSS_IN_THE_BASE = puppet<Trainer>({592, 576});
constexpr Puppet XE_IN_THE_BASE = puppet<Trainer>({608, 576});

void scene_xers_first_boss_encounter(Scene& scene) {
    scene.WAIT(0.6);
    scene.ADD_TEXT(70, STRANGER);
    scene.FADE_OUT_SOUND(scene.BGM, 1);
    scene.WAIT_INPUT();
    scene.pause(0.5);
    scene.face({BOSS_IN_THE_BASE, XE_IN_THE_BASE}, DIR_DOWN);
    scene.WAIT(0.5);
    scene.say(XERS_BOSS, 71, 74);
    scene.CLEAR_TEXT();
    scene.START_BATTLE(PICTURE_BOSS, 75, {{129, 12}});
    scene.EDIT_BATTLE_INFO({QUEST_MAIN, spr_battle_transition_xers, BACKDROP_XERS, snd_battle_boss_1});
    scene.pause(1.5);
}

void scene_xers_first_boss_encounter_post(Scene& scene) {
    const auto face_each_other = [&] {
        scene.face(BOSS_IN_THE_BASE, DIR_RIGHT);
        scene.face(XE_IN_THE_BASE, DIR_LEFT);
    };
    scene.face(DIR_UP);
    scene.WAIT(0.6);
    face_each_other();
    scene.say(XERS_BOSS, 76);
    scene.say(STRANGER, 77);
    scene.say(XERS_BOSS, 78, 79);
    scene.face({BOSS_IN_THE_BASE, XE_IN_THE_BASE}, DIR_DOWN);
    scene.say(XERS_BOSS, 80, 87);
    face_each_other();
    scene.say(XERS_BOSS, 88);
    scene.pause(0.5);
    scene.fade_to_black(2);
    // Neither of them walks or flies off: they are taken away in the dark and are gone when the
    // picture returns.
    scene.DEL_OBJECT(BOSS_IN_THE_BASE);
    scene.DEL_OBJECT(XE_IN_THE_BASE);
    scene.fade_back(2);
    scene.QST_EDIT(QUEST_MAIN, 9, 10);
    scene.WAIT(0.5);
    scene.face(DIR_DOWN);
}

void scene_first_clue_about_maiko(Scene& scene) {
    const Speaker rena{"Prof. Rena", 21};
    scene.face(DIR_LEFT);
    scene.face(puppet<Character>({576, 336}), DIR_RIGHT);
    scene.say(rena, 89, 90);
    scene.tell(91);
    scene.say(rena, 92, 102);
    scene.CLEAR_TEXT();
    scene.QST_EDIT(QUEST_MAIN, 10, 11);
    scene.WAIT(0.5);
    scene.face(DIR_DOWN);
}

void scene_defeated_haru(Scene& scene) {
    const Puppet haru = puppet<Character>({368, 592});
    scene.ADD_OBJECT(haru);
    scene.SETUP_NPC(haru, WALKER_HARU, DIR_DOWN);
    scene.SET_CHARACTER_KEYS(haru, 3, 3);
    scene.face(DIR_UP);
    scene.say({"Haru"}, 103, 108);
    scene.CLEAR_TEXT();
    // Counts up by one instead of setting a total, so running the scene twice would add two.
    scene.INCREMENT_BADGES(1);
    scene.QST_EDIT(QUEST_MAIN, 13, 14);
}

void turn_the_friends_round(Scene& scene) {
    scene.face({puppet<Character>({3968, 1552}), puppet<Character>({3984, 1552})}, DIR_DOWN);
}

void scene_met_friends1(Scene& scene) {
    // game.starter is an index into STARTERS, and Koi has the next one, wrapping at the end: 0
    // gives STARTERS[1], and 2 gives STARTERS[3 % 3], which is STARTERS[0].
    const int kois_starter = STARTERS[(game.starter + 1) % 3];
    scene.face(DIR_UP);
    scene.WAIT(0.25);
    turn_the_friends_round(scene);
    scene.say(KOI, 109, 112);
    scene.START_BATTLE(PICTURE_KOI, 113, {{KOIS_CREATURE, 8}, {kois_starter, 12}});
    scene.EDIT_BATTLE_INFO({QUEST_MAIN, spr_battle_transition_rangers, 1, snd_battle});
    scene.pause(0.75);
}

void scene_met_friends2(Scene& scene) {
    constexpr int AIS_FOLLOWER_ROW = 10;
    turn_the_friends_round(scene);
    scene.face(DIR_UP);
    scene.WAIT(0.5);
    scene.say(KOI, 114, 117);
    scene.CLEAR_TEXT();
    scene.DEL_OBJECT_FLIGHT_EXIT(puppet<Character>({3872, 1696}), scene.pd);
    scene.DEL_OBJECT(puppet<Monster>({3856, 1696}));
    // The flight begun two entries earlier has to end before Ai speaks.
    scene.await_flyer();
    scene.WAIT(1);
    scene.say(AI, 118, 122);
    scene.tell(123, 124);
    scene.pause(0.5);
    scene.fade_to_black(2);
    // Ai's standing figure is exchanged for the follower while the screen is black, so that she is
    // not seen twice.
    scene.DEL_OBJECT(puppet<Character>({3888, 1696}));
    scene.SET_FOLLOWER(AIS_FOLLOWER_ROW);
    scene.fade_back(1);
    scene.QST_EDIT(QUEST_MAIN, 15, 16);
}

}  // namespace

// The scenes have internal linkage, so this table is what makes them reachable from outside the
// file. A new scene has to be entered here; helpers such as turn_the_friends_round are parts of
// scenes and stay out.
Chapter setting_out_scenes() {
    return {
        NAMED_SCENE(scene_first_battle),
        NAMED_SCENE(scene_first_battle_post),
        NAMED_SCENE(scene_xers_first_encounter),
        NAMED_SCENE(scene_hey_you_cant_do_that),
        NAMED_SCENE(scene_xers_first_boss_encounter),
        NAMED_SCENE(scene_xers_first_boss_encounter_post),
        NAMED_SCENE(scene_first_clue_about_maiko),
        NAMED_SCENE(scene_defeated_haru),
        NAMED_SCENE(scene_met_friends1),
        NAMED_SCENE(scene_met_friends2),
    };
}

}  // namespace vorlani
