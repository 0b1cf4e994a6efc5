// The people of Lillywood, who send the player on the way.
#include "data/game_state.h"
#include "data/party.h"
#include "overworld/creatures.h"
#include "rooms/set_up.h"
#include "scenes/after_dialogue.h"
#include "scenes/catalogue.h"

namespace vorlani {
namespace {

// Values of the main quest, which the comparisons below rely on being in story order. The unlisted
// ones follow on: REI_IN_THE_SQUARE is 3, ASKING_MOM 4 and SETTING_OUT 5.
enum Stage { AI_ASLEEP = 2, REI_IN_THE_SQUARE, ASKING_MOM, SETTING_OUT, AI_IS_UP = 15, HOME_AGAIN = 39 };

enum MomStage { MOM_HAS_PACKED = 1, MOM_SAYS_GOODBYE = 2, MOM_AFTER_THE_END = 4 };
enum KoiStage { KOI_AS_EVER, KOI_HAS_HEARD };
enum ReiStage { REI_UNMET, REI_LISTENS, REI_MAKES_UP_HIS_MIND, REI_KEEPS_WATCH, REI_MET, REI_AFTER_THE_END };
enum GrandmotherStage { GRANDMOTHER_SITS_UP = 1, GRANDMOTHER_MISSES_BOTH, GRANDMOTHER_AFTER_THE_END };

constexpr bag_slot PACKED_BY_MOM[] = {
    {ITEM_RETURN_HOME, 1}, {ITEM_CAPTAL, 5}, {ITEM_GOOD_CAPTAL, 2}, {ITEM_HEAL_20, 2}, {ITEM_HEAL_50, 2}};

SET_UP(nekochan, Monster& kitten) { kitten.mon_palette = NEKOCHAN_VARIANT; }

SET_UP(mom, Character& mom) {
    const int stage = game.quest[QUEST_MAIN];
    if (stage >= HOME_AGAIN) return set_stage(mom, MOM_AFTER_THE_END);
    if (stage == SETTING_OUT) return set_stage(mom, MOM_SAYS_GOODBYE);
    // At other stages her saved dialogue is left alone.
    if (stage != ASKING_MOM) return;

    set_stage(mom, MOM_HAS_PACKED);
    for (const bag_slot& gift : PACKED_BY_MOM) {
        // The player was set up before Mom, so nobody else would take back a second way home.
        if (gift.item == ITEM_RETURN_HOME && inv_hasitem(gift.item)) continue;
        inv_giveitem(gift.item, gift.count);
    }
    HEAL_PARTY(false);
    // The quest moves on through the talk, not through the set-up, so the goodbye branch above
    // applies from the next set-up after it.
    NPC_ADD_ACTION(mom, npc_edit_quest(QUEST_MAIN, ASKING_MOM, SETTING_OUT));
    NPC_ADD_ACTION(mom, npc_edit_dialogue(MOM_HAS_PACKED, MOM_SAYS_GOODBYE));
    NPC_ADD_ACTION(mom, NPC_CLEAR_ACTIONS);
}

/// Koi's figures elsewhere on the map show the stage written here.
SET_UP(koi_in_lillywood, Character& koi) {
    // Written at each set-up in both directions: he has heard at quest stage 3 and is back to
    // KOI_AS_EVER at any other.
    set_stage(koi, game.quest[QUEST_MAIN] == REI_IN_THE_SQUARE ? KOI_HAS_HEARD : KOI_AS_EVER);
}

SET_UP(rei_in_the_square, Character& rei) {
    // Set-up also runs for a Rei whose condition has removed him. Without this return he would
    // still overwrite a saved stage.
    if (rei.removed()) return;
    set_stage(rei, REI_MAKES_UP_HIS_MIND);
    NPC_ADD_ACTION(rei, npc_edit_quest(QUEST_MAIN, REI_IN_THE_SQUARE, ASKING_MOM));
}

SET_UP(koi_at_the_twins, Character& koi) { set_stage(koi, KOI_HAS_HEARD); }

SET_UP(rei_indoors, Character& rei) {
    const int stage = game.quest[QUEST_MAIN];
    if (stage >= HOME_AGAIN) return set_stage(rei, REI_AFTER_THE_END);
    // Must come before the set_stage calls below, which overwrite the stage that is tested here.
    if (stage_of(rei) == REI_UNMET) NPC_ADD_ACTION(rei, npc_edit_dialogue(REI_UNMET, REI_MET));
    if (stage == ASKING_MOM) set_stage(rei, REI_KEEPS_WATCH);
    if (stage != AI_ASLEEP) return;

    set_stage(rei, REI_LISTENS);
    NPC_ADD_ACTION(rei, npc_edit_quest(QUEST_MAIN, AI_ASLEEP, REI_IN_THE_SQUARE));
}

// The thresholds are tested from the highest down, since a late stage passes the lower tests too.
// Quest stage 3 gives 1, stage 20 gives 2 and stage 39 gives 3. Below 2 nothing is written.
SET_UP(grandmother, Character& grandmother) {
    const int stage = game.quest[QUEST_MAIN];
    if (stage >= HOME_AGAIN) return set_stage(grandmother, GRANDMOTHER_AFTER_THE_END);
    if (stage >= AI_IS_UP) return set_stage(grandmother, GRANDMOTHER_MISSES_BOTH);
    if (stage >= AI_ASLEEP) set_stage(grandmother, GRANDMOTHER_SITS_UP);
}

}  // namespace
}  // namespace vorlani
