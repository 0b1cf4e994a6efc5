// The wreck, Gary, the Masters' Hall and the first ride.

#include "overworld/props.h"
#include "scenes/scripts/cast.h"

namespace vorlani {
namespace {

// Plays the finding, mending and first ride of the hovercraft as a chain of scripted steps. Six
// scenes each end by moving QUEST_VEHICLE on by one, from 0 up to 6, so their order is held by
// those numbers; scene_masters_intro moves QUEST_MASTERS instead. Two longer scenes open with a
// helper, gary_hears_a_crash or gary_fits_the_part, which plays the first half and leaves the
// quest to its caller. Objects are named by kind and map point, and most jumps and swaps are
// hidden by a black picture or a flash.
const Speaker GARY{"Gary"};
const Speaker REI_WITHOUT_PORTRAIT{"Rei"};
// Shared by the scenes before and after the fight, so both stand the player on the same spot, 16
// below the trainer at y 3232.
constexpr Point BEFORE_THE_MASTERS{368, 3248};
// Lies 16 to the left of the Gary at {7632, 2592}, which is why the player is turned right on
// arriving here.
constexpr Point GARYS_YARD{7616, 2592};

void scene_strange_vehicle(Scene& scene) {
    scene.WAIT(0.5);
    scene.fade_to_black(2);
    scene.PL1_SET_POSITION({6960, 4128}, scene.room, WITH_CAMERA);
    scene.face(DIR_UP);
    scene.fade_back(2);
    scene.CLEAR_FADE();
    scene.FLASH();
    // The wreck goes straight after the flash, which covers its vanishing; the startled look
    // follows 0.55 seconds later.
    scene.DEL_OBJECT(puppet<WreckedHovercraft>({6944, 4080}));
    scene.WAIT(0.55);
    scene.startle({THE_PLAYER});
    scene.WAIT(1);
    scene.tell(1717, 1718);
    scene.pause(0.5);
    scene.face(DIR_DOWN);
    scene.QST_EDIT(QUEST_VEHICLE, 0, 1);
}

void scene_strange_vehicle_call(Scene& scene) {
    // Has to be matched by UNHIDE_FOLLOWER before the scene ends, or the follower would stay
    // hidden after the call.
    scene.HIDE_FOLLOWER();
    scene.WAIT(0.5);
    scene.startle({THE_PLAYER});
    scene.WAIT(1);
    scene.tell(1720, 1734);
    scene.CLEAR_TEXT();
    scene.PL1_TELEPORT(scene.player);
    scene.UNHIDE_FOLLOWER();
    scene.QST_EDIT(QUEST_VEHICLE, 1, 2);
}

void gary_hears_a_crash(Scene& scene, Puppet gary) {
    // Taken from the player's own point, so this line belongs before the teleport to the yard.
    const Puppet nearest_person = puppet<Npc>(scene.player);
    scene.WAIT(0.5);
    scene.fade_to_black(2);
    scene.PL1_TELEPORT(GARYS_YARD);
    scene.face(DIR_RIGHT);
    scene.MOVE_CAMERA(gary.at, 3);
    scene.fade_back(1.5);
    scene.say(GARY, 1740);
    scene.CLEAR_TEXT();
    scene.CLEAR_FADE();
    scene.face(gary, DIR_LEFT);
    scene.startle({nearest_person});
    scene.WAIT(1);
    scene.say(GARY, 1741, 1752);

    scene.face(DIR_UP);
    scene.face(gary, DIR_UP);
    scene.pause(1);
    scene.FLASH();
    scene.PLAY_SFX(snd_knch);
    scene.WAIT(0.25);
    // The first fright is the neighbour's alone; this one takes in the player too, a quarter of a
    // second after the flash and the noise.
    scene.startle({nearest_person, THE_PLAYER});
    scene.WAIT(0.5);
    scene.face(DIR_RIGHT);
    scene.face(gary, DIR_LEFT);
    scene.say(GARY, 1753, 1754);
    scene.CLEAR_TEXT();
}

void scene_strange_vehicle_gary(Scene& scene) {
    // The same man under two points: gary_at_work is where he stands in the yard, gary is the
    // place by the wreck to which he is moved later.
    const Puppet gary_at_work = puppet<Npc>({7632, 2592}), gary = puppet<Npc>({7552, 2432});
    const Puppet wreck = puppet<WreckedHovercraft>({7528, 2464});
    gary_hears_a_crash(scene, gary_at_work);

    scene.fade_to_black(2);
    scene.PL1_TELEPORT({7536, 2432});
    // From here on the script uses gary, because the Npc now stands at that point. Turning gary
    // before this move would look for somebody at a place he has not reached.
    scene.SET_NPC_LOCATION(gary_at_work, gary.at);
    scene.face(gary, DIR_DOWN);
    scene.face(DIR_DOWN);
    scene.ADD_OBJECT(wreck);
    scene.MOVE_CAMERA({7536, 2448}, 4);
    scene.fade_back(1.5);
    scene.SET_EMOJI(gary, EMOTE_ALARM);
    scene.say(GARY, 1755);
    scene.face(DIR_RIGHT);
    scene.face(gary, DIR_LEFT);
    scene.say(GARY, 1756);
    scene.CLEAR_TEXT();

    // Gary and the wreck are both taken away under this black, so neither is seen to vanish.
    scene.fade_to_black(2);
    scene.DEL_OBJECT(gary);
    scene.DEL_OBJECT(wreck);
    scene.MOVE_CAMERA({7536, 2448}, 5);
    scene.fade_back(1.5);
    scene.CLEAR_FADE();
    scene.face(DIR_DOWN);
    scene.QST_EDIT(QUEST_VEHICLE, 2, 3);
}

void scene_masters_call(Scene& scene) {
    scene.WAIT(0.5);
    scene.say(REI_WITHOUT_PORTRAIT, 1757, 1765);
    scene.CLEAR_TEXT();
    scene.face(DIR_DOWN);
    scene.QST_EDIT(QUEST_VEHICLE, 3, 4);
}

void scene_masters_intro(Scene& scene) {
    scene.WAIT(0.5);
    // The camera goes ahead to the spot first; the player is brought to the same point later,
    // under black.
    scene.MOVE_CAMERA(BEFORE_THE_MASTERS, 4);
    scene.SET_EMOJI(puppet<Trainer>({368, 3232}), EMOTE_ALARM);
    scene.say(REI_WITHOUT_PORTRAIT, 1770);
    scene.pause(0.5);
    scene.fade_to_black(2);
    scene.PL1_TELEPORT(BEFORE_THE_MASTERS);
    scene.face(DIR_UP);
    scene.fade_back(1.5);
    scene.say(REI_WITHOUT_PORTRAIT, 1771, 1780);
    scene.CLEAR_TEXT();
    // QUEST_VEHICLE is left at 4 here, the number that scene_masters_defeated moves on from.
    scene.QST_EDIT(QUEST_MASTERS, 0, 1);
}

void scene_masters_defeated(Scene& scene) {
    // Black without a fade, so the teleport and the camera move behind it are not seen; fade_back
    // lifts it.
    scene.FADE_IN(BLACK, AT_ONCE);
    scene.PL1_TELEPORT(BEFORE_THE_MASTERS);
    scene.face(DIR_UP);
    scene.MOVE_CAMERA(BEFORE_THE_MASTERS, 4);
    scene.fade_back(2);
    scene.say(REI_WITHOUT_PORTRAIT, 1781, 1803);
    scene.CLEAR_TEXT();
    scene.QST_EDIT(QUEST_VEHICLE, 4, 5);
}

void gary_fits_the_part(Scene& scene) {
    constexpr Point AT_THE_BENCH{448, 2368};
    const Puppet gary = puppet<Npc>({448, 2352});
    const auto turn_and_say = [&](Direction dir, int line) {
        scene.face(gary, dir);
        scene.say(GARY, line);
    };
    scene.WAIT(0.5);
    scene.fade_to_black(2);
    scene.face(DIR_UP);
    scene.PL1_TELEPORT(AT_THE_BENCH);
    scene.MOVE_CAMERA(AT_THE_BENCH, 4);
    scene.face(gary, DIR_DOWN);
    scene.fade_back(1.5);
    scene.say(GARY, 1805, 1809);
    scene.face(gary, DIR_UP);
    scene.pause(2);
    scene.say(GARY, 1810, 1812);
    turn_and_say(DIR_DOWN, 1813);
    turn_and_say(DIR_UP, 1814);
    scene.pause(2);

    scene.FLASH();
    // Hidden by the flash just before. The craft shown later in the yard is another puppet, which
    // the caller adds itself.
    scene.DEL_OBJECT(puppet<WreckedHovercraft>({432, 2320}));
    scene.SET_EMOJI(gary, EMOTE_ALARM);
    scene.say(GARY, 1815);
    turn_and_say(DIR_DOWN, 1816);
    turn_and_say(DIR_LEFT, 1817);
    turn_and_say(DIR_DOWN, 1818);
    scene.pause(1);
}

void scene_hovercraft_obtained(Scene& scene) {
    // The rider's point is 8 right of and 16 below the craft's own {7608, 2544}.
    constexpr Point ABOARD{7616, 2560};
    constexpr int MENDED_FRAME = 1;
    // An Actor that this scene adds, sets up and deletes itself, unlike the Npc puppets above.
    const Puppet gary = puppet<Actor>({7632, 2592});
    const Puppet craft = puppet<WreckedHovercraft>({7608, 2544});
    gary_fits_the_part(scene);

    // FADE_IN brings the dark in and FADE_OUT takes it away. The change of room and the placing of
    // Gary and the craft happen between the two.
    scene.FADE_IN_PERSIST();
    scene.WAIT(2);
    scene.PL1_TELEPORT(GARYS_YARD, rm_worldmap);
    scene.face(DIR_UP);
    scene.ADD_OBJECT(gary);
    scene.ADD_OBJECT(craft);
    scene.ANI_OBJECT(craft, 0, MENDED_FRAME);
    // Must follow ADD_OBJECT, since there is no Gary to dress and turn before that.
    scene.SETUP_NPC(gary, WALKER_GARY, DIR_UP);
    scene.FADE_OUT_PERSIST();
    scene.WAIT(2);
    scene.say(GARY, 1819, 1821);
    scene.pause(2);

    scene.PLAY_SFX(snd_knch);
    scene.MOVE_CAMERA(ABOARD, 4);
    // The parked craft is removed before the player is put aboard and the hovercraft is toggled,
    // so two are not shown at once.
    scene.DEL_OBJECT(craft);
    scene.PL1_TELEPORT(ABOARD);
    scene.face(DIR_DOWN);
    scene.TOGGLE_HOVERCRAFT();
    scene.WAIT(2);
    scene.say(GARY, 1822, 1824);
    scene.CLEAR_TEXT();
    scene.fade_to_black(2);
    // The item is handed over while the picture is black, before the quest moves from 5 to 6.
    scene.run([] { inv_giveitem(ITEM_HOVERCRAFT); });
    scene.DEL_OBJECT(gary);
    scene.fade_back(1.5);
    scene.tell(1825, 1828);
    scene.CLEAR_TEXT();
    scene.QST_EDIT(QUEST_VEHICLE, 5, 6);
}

}  // namespace

// The scenes above have internal linkage, so this table is how they are reached from outside. The
// two helpers are left out, as they are halves of other scenes; a new scene needs a line here.
Chapter hovercraft_scenes() {
    return {
        NAMED_SCENE(scene_strange_vehicle),      NAMED_SCENE(scene_strange_vehicle_call),
        NAMED_SCENE(scene_strange_vehicle_gary), NAMED_SCENE(scene_masters_call),
        NAMED_SCENE(scene_masters_intro),        NAMED_SCENE(scene_masters_defeated),
        NAMED_SCENE(scene_hovercraft_obtained),
    };
}

}  // namespace vorlani
