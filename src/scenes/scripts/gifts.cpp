// Creatures that join the player, and those that can be met only once.

#include <algorithm>
#include <array>

#include "data/captures.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "scenes/scripts/cast.h"
#include "scenes/strays.h"

namespace vorlani {
namespace {

constexpr int UI_NO_ROOM_FOR_GIFT = 850;
/// One line for each starter of both sets, in the order of the species.
constexpr int LINE_STARTER_JOINS = 950;
// Comes straight after the six starter lines, 950 to 955, so another starter line cannot be added
// without moving this one.
constexpr int LINE_JOINS = 956;
constexpr int LEMA = 135, SPUD = 138, TOOLA = 141;

/// An index into STARTERS, or NONE.
int first_caught_starter() {
    // The search follows the order of STARTERS, not the order of catching: with species 3 and 6
    // caught the answer is index 1. Callers must test for NONE before using it as an index.
    const auto found = std::ranges::find_if(STARTERS, has_caught);
    return found == std::end(STARTERS) ? NONE : static_cast<int>(found - STARTERS);
}

/// Says so when the gifts would be lost. The script then ends, and they wait for another visit.
bool no_room(Scene& scene, std::ptrdiff_t gifts = 1) {
    // Counts the empty records against the number of gifts, so two gifts with one empty record are
    // refused. Zero gifts always pass. Scenes call this first, before anything is shown or
    // changed.
    if (std::ranges::count_if(game.monsters, &monster_record::empty) >= gifts) return false;
    scene.ADD_TEXT(ui_text(UI_NO_ROOM_FOR_GIFT));
    scene.WAIT_INPUT();
    return true;
}

void give(Scene& scene, int species, int level, std::optional<int> variant = {}) {
    // Copies the values into the lambda, so it does not depend on the parameters of give once that
    // has returned.
    scene.run([=] { ADD_PLAYER_MONSTER(species, level, false, variant); });
}

void ellipsis(Scene& scene, std::string dots = ". . .") {
    scene.ADD_TEXT(std::move(dots));
    scene.WAIT_INPUT();
}

// Uses up two lines, first_line and the one after it, so the caller's own text begins at
// first_line + 2: after 1034 comes 1036.
void creature_takes_a_liking(Scene& scene, Puppet creature, int first_line) {
    scene.ADD_TEXT(first_line);
    scene.SET_EMOJI(creature, EMOTE_HEART);
    scene.WAIT(0.2);
    scene.PLAY_SFX(snd_cat);
    scene.WAIT_INPUT();
    scene.tell(first_line + 1);
}

// Expects the joining text to be on screen already, and clears it once the player has confirmed.
// settle_seconds holds back the wait for input a little; 0 skips that pause.
void fanfare(Scene& scene, double settle_seconds = 0) {
    scene.PLAY_SFX(snd_caught);
    scene.SFX_EMPHASIZE(3);
    if (settle_seconds > 0) scene.WAIT(settle_seconds);
    scene.WAIT_INPUT();
    scene.CLEAR_TEXT();
}

// Sela's nursery, whose six starters are there again at every visit.

void take_from_the_nursery(Scene& scene, int species, int place_in_line) {
    // Leaving here costs nothing: the creature still stands on the tile above the player, and no
    // quest value marks the visit.
    if (no_room(scene)) return;
    ellipsis(scene);
    scene.ADD_TEXT(LINE_STARTER_JOINS + place_in_line);
    give(scene, species, 5);
    scene.DEL_OBJECT(puppet<Monster>(scene.player + tiles(0, -1)));
    scene.WAIT_INPUT();
    scene.CLEAR_TEXT();
}

void scene_burnsby(Scene& scene) { take_from_the_nursery(scene, STARTERS[0], 0); }
void scene_bulbapod(Scene& scene) { take_from_the_nursery(scene, STARTERS[1], 1); }
void scene_squibbly(Scene& scene) { take_from_the_nursery(scene, STARTERS[2], 2); }
void scene_lema(Scene& scene) { take_from_the_nursery(scene, LEMA, 3); }
void scene_spud(Scene& scene) { take_from_the_nursery(scene, SPUD, 4); }
void scene_toola(Scene& scene) { take_from_the_nursery(scene, TOOLA, 5); }

// The second set of starters: three strays, in an order that goes by the player's own.

int stray_species(std::array<int, 3> by_starter) {
    // Picks from the caller's table by the first caught starter, or TOOLA when there is none. The
    // three tables are arranged so that each starter meets all three strays: index 1 gives LEMA,
    // then TOOLA, then SPUD. This holds as long as first_caught_starter gives the same answer at
    // all three meetings.
    const int starter = first_caught_starter();
    return starter == NONE ? TOOLA : by_starter[starter];
}

// The common ending of the three strays. It removes the figure, announces it, brings the follower
// back, gives the creature at level 10 and closes the slot from 0 to 1. Room must have been
// checked by the caller.
void stray_joins(Scene& scene, Puppet stray, int species, Quest slot) {
    scene.pause(1);
    scene.DEL_OBJECT(stray);
    scene.WAIT(1);
    // Each species takes three entries in the monster texts, hence the factor: species 135 reads
    // entry 405, which fills the slot in the line.
    scene.ADD_TEXT("*" + fill_slots(scene_text(LINE_JOINS), {monster_text(3 * species)}));
    fanfare(scene);
    scene.UNHIDE_FOLLOWER();
    give(scene, species, 10, VARIANT_ROLL_TWICE);
    scene.QST_EDIT(slot, 0, 1);
}

// Leaves the follower hidden when it returns; for the strays, stray_joins shows it again.
void look_left_alone(Scene& scene, double after_seconds) {
    scene.HIDE_FOLLOWER();
    scene.WAIT(after_seconds);
    scene.face(DIR_LEFT);
}

void scene_alt_start_01(Scene& scene) {
    if (no_room(scene)) return;
    const int species = stray_species({TOOLA, LEMA, SPUD});
    const Puppet stray = puppet<Monster>(scene.player + tiles(-1, 0));
    look_left_alone(scene, 2);
    scene.tell(1992);
    ellipsis(scene);
    scene.tell(1993, 1994);
    scene.CLEAR_TEXT();
    // This scene creates its stray itself, so the object must be added before it can get a sprite.
    // The other two scenes add nothing and only name the tile where theirs stands.
    scene.ADD_OBJECT(stray);
    scene.SET_SPRITE(stray, spr_monsters_mini_keys, species);
    scene.startle({THE_PLAYER});
    scene.WAIT(2);
    scene.tell(1995, 1999);
    stray_joins(scene, stray, species, QUEST_ALT_START_1);
}

void scene_alt_start_02(Scene& scene) {
    if (no_room(scene)) return;
    look_left_alone(scene, 2);
    scene.tell(1000, 1004);
    scene.PLAY_SFX(snd_cat);
    scene.tell(1005, 1008);
    // Asks the function declared for outside use instead of repeating its table, so other callers
    // and this gift agree on the species.
    stray_joins(scene, puppet<Monster>(scene.player + tiles(-1, 0)), stray_in_the_crate_species(), QUEST_ALT_START_2);
}

void scene_alt_start_03(Scene& scene) {
    if (no_room(scene)) return;
    scene.WAIT(0.5);
    scene.tell(1009, 1014);
    scene.PLAY_SFX(snd_cat);
    scene.tell(1015, 1018);
    stray_joins(scene, puppet<Monster>(scene.player + tiles(0, 1)), stray_by_the_path_species(), QUEST_ALT_START_3);
}

void scene_find_55(Scene& scene) {
    if (no_room(scene)) return;
    const Puppet chibeam = puppet<Monster>({4272, 1584});
    creature_takes_a_liking(scene, chibeam, 1019);
    give(scene, 54, 15);
    scene.DEL_OBJECT(chibeam);
    scene.ADD_TEXT(1021);
    scene.WAIT(0.2);
    fanfare(scene, 0.2);
    scene.QST_EDIT(QUEST_FIND_55, 0, 1);
}

// The two starters that the player did not choose, in Nuu.

void scene_nuu_starter(Scene& scene) {
    if (no_room(scene)) return;
    const int starter = first_caught_starter();
    const Puppet creature = puppet<Monster>({336, 112});
    creature_takes_a_liking(scene, creature, 1034);
    // With no starter caught, the creature has shown its liking but nothing is given, and the
    // quest stays at 0.
    if (starter == NONE) return;
    scene.tell(1036 + starter);
    scene.tell(1039);
    // Gives the next starter in the circle: index 2 leads to (2 + 1) % 3 = 0. The replies follow
    // the same index, 1036 to 1038 before the gift and 1040 to 1042 with it.
    give(scene, STARTERS[(starter + 1) % 3], 12);
    scene.ADD_TEXT(1040 + starter);
    scene.WAIT(0.2);
    scene.DEL_OBJECT(creature);
    fanfare(scene);
    scene.QST_EDIT(QUEST_NUU_STARTER, 0, 1);
}

void scene_nuu_starter_1(Scene& scene) {
    // Each pair of caught starters brings the third.
    std::vector<int> gifts;
    // For third = 2 the other two are indices 0 and 1. With only those caught the list is {2};
    // with all three caught it is {2, 0, 1}, which needs three empty records. With fewer than two
    // caught it stays empty.
    for (int third : {2, 0, 1}) {
        if (has_caught(STARTERS[(third + 1) % 3]) && has_caught(STARTERS[(third + 2) % 3])) gifts.push_back(third);
    }
    if (no_room(scene, std::ssize(gifts))) return;

    const Puppet creature = puppet<Monster>({1008, 384});
    creature_takes_a_liking(scene, creature, 1047);
    if (const int starter = first_caught_starter(); starter != NONE) scene.tell(1049 + starter);
    ellipsis(scene, ". . . . .");
    for (int gift : gifts) {
        give(scene, STARTERS[gift], 12);
        scene.ADD_TEXT(LINE_STARTER_JOINS + gift);
        scene.WAIT(0.2);
        // The creature on the ground goes with the first gift only. Comparing with the front works
        // because no index occurs twice.
        if (gift == gifts.front()) scene.DEL_OBJECT(creature);
        fanfare(scene);
    }
    // Without a gift the quest stays at 0, so the scene does not count as done.
    if (!gifts.empty()) scene.QST_EDIT(QUEST_NUU_STARTER_1, 0, 1);
}

// Won, lost, fled or caught, these never come back.

void meet_once(Scene& scene, Opponent creature, int backdrop, Quest slot) {
    scene.wild_battle(creature, backdrop, spr_battle_transition_bite);
    scene.QST_EDIT(slot, 0, 1);
}

void spot_on_the_left(Scene& scene, int first_line, int last_line) {
    look_left_alone(scene, 1);
    scene.tell(first_line, last_line);
    scene.CLEAR_TEXT();
}

void scene_find_corsarc(Scene& scene) {
    spot_on_the_left(scene, 1022, 1025);
    meet_once(scene, {62, 20}, 1, QUEST_FIND_CORSARC);
}

void scene_nuu_draco_baby(Scene& scene) {
    spot_on_the_left(scene, 1043, 1046);
    meet_once(scene, {131, 30}, 2, QUEST_NUU_DRACO_BABY);
}

void scene_nuu_midnight_baby(Scene& scene) {
    spot_on_the_left(scene, 1052, 1056);
    meet_once(scene, {133, 30}, 2, QUEST_NUU_MIDNIGHT_BABY);
}

// Comes without text or a turn to the left, so it hides the follower itself instead of going
// through spot_on_the_left.
void scene_nuu_mag_baby(Scene& scene) {
    scene.HIDE_FOLLOWER();
    scene.WAIT(1);
    meet_once(scene, {129, 30}, 19, QUEST_NUU_MAG_BABY);
}

void scene_20_captures(Scene& scene) {
    scene.face(DIR_RIGHT);
    scene.face(puppet<Npc>(scene.player + tiles(1, 1)), DIR_LEFT);
    scene.tell(1026, 1028);
    scene.run([] { inv_giveitem(ITEM_LEVEL_UP, 3); });
    scene.PLAY_SFX(snd_alarm);
    scene.tell(1029, 1033);
    scene.pause(0.5);
    scene.fade_to_black(2);
    // A constant point, unlike the one turned at the start, which is counted from the player. The
    // Npc vanishes behind the black screen.
    scene.DEL_OBJECT(puppet<Npc>({160, 1680}));
    scene.WAIT(0.5);
    scene.fade_back(1);
    scene.QST_EDIT_ABSOLUTE(QUEST_20_CAPTURES, 1);
}

}  // namespace

// This and the next function stand outside the unnamed namespace, so other source files can ask
// which stray to expect. Each reads the caught starters afresh and stores nothing.
int stray_in_the_crate_species() { return stray_species({SPUD, TOOLA, LEMA}); }
int stray_by_the_path_species() { return stray_species({LEMA, SPUD, TOOLA}); }

// The only way to the scenes above from outside. Each starter and stray has an entry of its own,
// while the shared steps behind them stay private.
Chapter gift_scenes() {
    return {
        NAMED_SCENE(scene_burnsby),      NAMED_SCENE(scene_bulbapod),       NAMED_SCENE(scene_squibbly),
        NAMED_SCENE(scene_lema),         NAMED_SCENE(scene_spud),           NAMED_SCENE(scene_toola),
        NAMED_SCENE(scene_alt_start_01), NAMED_SCENE(scene_alt_start_02),   NAMED_SCENE(scene_alt_start_03),
        NAMED_SCENE(scene_find_55),      NAMED_SCENE(scene_nuu_starter),    NAMED_SCENE(scene_nuu_starter_1),
        NAMED_SCENE(scene_find_corsarc), NAMED_SCENE(scene_nuu_draco_baby), NAMED_SCENE(scene_nuu_midnight_baby),
        NAMED_SCENE(scene_nuu_mag_baby), NAMED_SCENE(scene_20_captures),
    };
}

}  // namespace vorlani
