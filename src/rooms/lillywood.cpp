// The people of Lillywood, who send the player on the way.
#include "data/game_state.h"
#include "data/party.h"
#include "rooms/set_up.h"
#include "scenes/after_dialogue.h"

namespace vorlani {
namespace {

enum Stage { REI_IN_THE_SQUARE = 3, ASKING_MOM = 4, SETTING_OUT = 5, HOME_AGAIN = 39 };

enum MomStage { MOM_HAS_PACKED = 1, MOM_SAYS_GOODBYE = 2, MOM_AFTER_THE_END = 4 };
enum KoiStage { KOI_AS_EVER, KOI_HAS_HEARD };
constexpr int REI_MAKES_UP_HIS_MIND = 2;

constexpr bag_slot PACKED_BY_MOM[] = {
    {ITEM_RETURN_HOME, 1}, {ITEM_CAPTAL, 5}, {ITEM_GOOD_CAPTAL, 2}, {ITEM_HEAL_20, 2}, {ITEM_HEAL_50, 2}};

SET_UP(mom, Character& mom) {
    const int stage = game.quest[QUEST_MAIN];
    if (stage >= HOME_AGAIN) return set_stage(mom, MOM_AFTER_THE_END);
    if (stage == SETTING_OUT) return set_stage(mom, MOM_SAYS_GOODBYE);
    if (stage != ASKING_MOM) return;

    set_stage(mom, MOM_HAS_PACKED);
    for (const bag_slot& gift : PACKED_BY_MOM) inv_giveitem(gift.item, gift.count);
    HEAL_PARTY(false);
    NPC_ADD_ACTION(mom, npc_edit_quest(QUEST_MAIN, ASKING_MOM, SETTING_OUT));
    NPC_ADD_ACTION(mom, npc_edit_dialogue(MOM_HAS_PACKED, MOM_SAYS_GOODBYE));
    NPC_ADD_ACTION(mom, NPC_CLEAR_ACTIONS);
}

/// Koi's figures elsewhere on the map show the stage written here.
SET_UP(koi_in_lillywood, Character& koi) {
    set_stage(koi, game.quest[QUEST_MAIN] == REI_IN_THE_SQUARE ? KOI_HAS_HEARD : KOI_AS_EVER);
}

SET_UP(rei_in_the_square, Character& rei) {
    if (rei.removed()) return;
    set_stage(rei, REI_MAKES_UP_HIS_MIND);
    NPC_ADD_ACTION(rei, npc_edit_quest(QUEST_MAIN, REI_IN_THE_SQUARE, ASKING_MOM));
}

}  // namespace
}  // namespace vorlani
