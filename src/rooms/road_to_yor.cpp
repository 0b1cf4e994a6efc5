// Route 14 and Yor City.
#include "data/bag.h"
#include "data/items.h"
#include "overworld/creatures.h"
#include "rooms/set_up.h"
#include "scenes/after_dialogue.h"
#include "scenes/strays.h"

namespace vorlani {
namespace {

enum FlyGuyStage { FLY_GUY_GREETS, FLY_GUY_MISSES_HIS_WHISTLE, FLY_GUY_HAS_IT_BACK, FLY_GUY_IN_BUSINESS };

SET_UP(stray_by_the_path, Monster& stray) { stray.image_index = stray_by_the_path_species(); }

SET_UP(fly_guy, Character& fly_guy) {
    if (stage_of(fly_guy) > FLY_GUY_MISSES_HIS_WHISTLE) {
        if (inv_hasitem(ITEM_FLIGHT_PASS)) return;
        // Any door sets him up, so he may have seen the whistle long before the talk. The pass is still owed.
        set_stage(fly_guy, FLY_GUY_MISSES_HIS_WHISTLE);
    }
    if (!inv_hasitem(ITEM_BIRD_WHISTLE)) {
        return NPC_ADD_ACTION(fly_guy, npc_edit_dialogue(FLY_GUY_GREETS, FLY_GUY_MISSES_HIS_WHISTLE));
    }

    set_stage(fly_guy, FLY_GUY_HAS_IT_BACK);
    NPC_ADD_ACTION(fly_guy, npc_edit_dialogue(FLY_GUY_HAS_IT_BACK, FLY_GUY_IN_BUSINESS));
    NPC_ADD_ACTION(fly_guy, [](NpcBase&) { inv_giveitem(ITEM_FLIGHT_PASS); });
    NPC_ADD_ACTION(fly_guy, start_flight_center_offer);
    NPC_ADD_ACTION(fly_guy, NPC_CLEAR_ACTIONS);
}

}  // namespace
}  // namespace vorlani
