// Stages 16 to 19: Aki, Sora Island, the pirates and the door of Xer Central.

#include <algorithm>

#include "scenes/scripts/cast.h"

namespace vorlani {
namespace {

// Takes the story from a beaten sage to the door of an enemy base. Three scenes move QUEST_MAIN on
// from 16 to 19, while this first one marks its progress on a trainer's record, and the rest only
// talk, ask or lead into another room. Figures are brought in, moved and removed while the picture
// is black. The disguise is chosen by grunt_uniform from the character in play and put on in
// scene_meet_the_captain.
void scene_defeated_sage(Scene& scene) {
    constexpr int SAGE = 19, SAGE_HAS_SPOKEN = 2;
    // Ai is an Actor brought in for this scene, one tile to the player's right, and deleted again
    // before it ends.
    const Puppet ai = puppet<Actor>(scene.player + tiles(1, 0));
    scene.face(DIR_UP);
    scene.enter(ai, WALKER_AI, DIR_UP);
    scene.WAIT(0.5);
    scene.say(AKI, 125, 127);
    scene.tell(128);
    scene.say(AKI, 129, 130);
    scene.tell(131);
    scene.say(AKI, 132, 151);
    scene.CLEAR_TEXT();
    scene.fade_to_black(1);
    scene.DEL_OBJECT(puppet<Monster>({3152, 768}));
    scene.DEL_OBJECT(puppet<NpcBase>({3168, 768}));
    scene.WAIT(1.5);
    scene.fade_back(1);

    scene.face(DIR_RIGHT);
    scene.face(ai, DIR_LEFT);
    scene.say({"Ai"}, 152, 161);
    scene.CLEAR_TEXT();
    scene.fade_to_black(1);
    scene.DEL_OBJECT(ai);
    // Cleared in the same black as Ai's puppet, so the figure and the follower are gone together
    // when the picture returns.
    scene.SET_FOLLOWER(NONE);
    scene.WAIT(1.5);
    scene.fade_back(2);
    scene.INCREMENT_BADGES(2);
    scene.TRN_EDIT(SAGE, SAGE_HAS_SPOKEN);
    scene.face(DIR_DOWN);
}

void scene_met_sage_on_island(Scene& scene) {
    scene.WAIT(1);
    scene.fade_to_black(1);
    scene.PL1_TELEPORT({5840, 4096});
    scene.face(DIR_UP);
    scene.fade_back(1.5);
    scene.face(puppet<Npc>({6032, 4176}), DIR_DOWN);
    scene.say(AKI, 162, 183);
    scene.QST_EDIT(QUEST_MAIN, 16, 17);
    scene.pause(1);
    scene.face(DIR_UP);
    scene.FADE_IN_PERSIST();
    scene.WAIT(2);
    scene.END_SCENE(rm_worldmap, scene.player);
}

void scene_onto_a_pirate_ship(Scene& scene) {
    const Speaker sailor_boy{"Sailor Boy"}, sailor_girl{"Sailor Girl"};
    const Puppet boy_on_watch = puppet<Npc>({3456, 4256});
    const Puppet boy = puppet<Npc>({3472, 4240}), girl = puppet<Npc>({3472, 4256});
    scene.WAIT(1);
    scene.fade_to_black(1);
    // Surfing ends under black, so the change from riding the water to standing on deck is not
    // seen.
    scene.PL1_SET_SURFING(false);
    scene.PL1_TELEPORT({3440, 4256});
    scene.face(DIR_RIGHT);
    scene.face(boy_on_watch, DIR_LEFT);
    // Moves the boy from his watch to boy.at, 16 above the girl. He is turned under his old name
    // just before, and from here on the script calls him boy.
    scene.SET_NPC_LOCATION(boy_on_watch, boy.at);
    scene.face(girl, DIR_LEFT);
    scene.MOVE_CAMERA({3456, 4256});
    scene.fade_back(1.5);

    scene.say(sailor_boy, 184);
    scene.say(sailor_girl, 185);
    scene.face(girl, DIR_UP);
    scene.pause(0.75);
    scene.face(girl, DIR_LEFT);
    scene.say(sailor_girl, 186);
    scene.tell(187, 189);
    scene.say(sailor_boy, 190, 191);
    scene.tell(192);
    scene.say(sailor_boy, 193);
    scene.tell(194, 195);
    scene.say({"Both"}, 196);
    scene.say(sailor_boy, 197, 198);
    scene.face(boy, DIR_DOWN);
    scene.face(girl, DIR_UP);
    scene.pause(0.75);
    scene.face({boy, girl}, DIR_LEFT);
    scene.say(sailor_boy, 199);
    scene.pause(1);
    scene.fade_to_black(1);
    scene.END_SCENE(rm_pirateship, {112, 272});
}

void scene_we_need_that_outfit(Scene& scene) {
    scene.WAIT(0.1);
    scene.tell(200, 201);
    scene.CLEAR_TEXT();
    scene.PL1_MOVE(scene.player + tiles(0, -1));
    // PL1_MOVE without UNTIL_THERE does not hold the script, so this wait gives the step time to
    // finish.
    scene.WAIT(0.8);
}

// Picks the number of the disguise: 12 for characters 1, 4, 7 and 8, and 11 for any other, so 4
// gives 12 and 5 gives 11. It needs the number from before the change: neither 11 nor 12 is in the
// list, so asking again with 12 in play would answer 11.
int grunt_uniform() {
    constexpr int WITH_PLAITS[] = {1, 4, 7, 8};
    return std::ranges::count(WITH_PLAITS, game.playable_character) > 0 ? 12 : 11;
}

void scene_meet_the_captain(Scene& scene) {
    scene.fade_to_black(1);
    scene.PL1_SET_POSITION({944, 128}, scene.room, WITH_CAMERA);
    scene.face(DIR_UP);
    scene.fade_back(1.5);
    scene.tell(202, 209);
    scene.say(the_player(), 210);
    scene.ADD_TEXT(211, the_player());
    // This line is not held for a key; the answer cuts in after 1.2 seconds.
    scene.WAIT(1.2);
    scene.tell(212, 221);
    scene.pause(1);
    scene.fade_to_black(2);
    // The argument is worked out before the call, so the choice rests on the character worn until
    // now. The black hides the change of clothes.
    scene.PL1_SET_PLAYABLE(grunt_uniform());
    scene.fade_back(1.5);
    scene.tell(223, 225);
    scene.pause(0.5);
    scene.face(DIR_DOWN);
    scene.QST_EDIT(QUEST_MAIN, 17, 18);
}

void scene_suited_up_ready_to_go(Scene& scene) {
    scene.say(AKI, 226, 237);
    scene.pause(0.5);
    scene.face(DIR_DOWN);
    scene.QST_EDIT(QUEST_MAIN, 18, 19);
}

void scene_raid_on_xers_confirm(Scene& scene) {
    scene.tell(991);
    scene.ADD_TEXT_YESNO();
    scene.IF_YES([&] {
        scene.fade_to_black(1.5);
        scene.PL1_TELEPORT({416, 1056}, rm_houses);
    });
    // A refusal sets the player one tile back down. Neither answer touches the quest.
    scene.IF_NO([&] { scene.PL1_MOVE(scene.player + tiles(0, 1)); });
}

void scene_whats_the_passcode(Scene& scene) {
    scene.face(DIR_UP);
    scene.say(XERS_GRUNT, 238, 239);
    scene.say(the_player(), 240);
    scene.say(XERS_GRUNT, 241, 243);
    scene.pause(1);
    scene.fade_to_black(1.5);
    // No quest number is changed on the way in; the scene only leads to the next room.
    scene.END_SCENE(rm_xers_base_02, {16, 512});
}

}  // namespace

// grunt_uniform is missing from the list because it returns a number and is no scene.
Chapter sage_scenes() {
    return {
        NAMED_SCENE(scene_defeated_sage),        NAMED_SCENE(scene_met_sage_on_island),
        NAMED_SCENE(scene_onto_a_pirate_ship),   NAMED_SCENE(scene_we_need_that_outfit),
        NAMED_SCENE(scene_meet_the_captain),     NAMED_SCENE(scene_suited_up_ready_to_go),
        NAMED_SCENE(scene_raid_on_xers_confirm), NAMED_SCENE(scene_whats_the_passcode),
    };
}

}  // namespace vorlani
