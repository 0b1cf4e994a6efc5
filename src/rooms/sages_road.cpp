// The people between Tinywood and Aki's shrine.
#include "data/game_state.h"
#include "data/party.h"
#include "rooms/set_up.h"
#include "runtime/entities.h"
#include "scenes/after_dialogue.h"

namespace vorlani {
namespace {

enum HaruStage { HARU_HAS_THE_BOARD, HARU_HAS_GIVEN_IT };
enum CollectorStage { SEEN_ONE_MITTEN = 1, SEEN_THE_PAIR = 2, GONE_TO_TELL_EVERYONE = 3 };
constexpr int ITEM_LOST_MITTEN = 35;

SET_UP(haru_with_the_surfboard, Character& haru) {
    if (stage_of(haru) != HARU_HAS_THE_BOARD) return;
    NPC_ADD_ACTION(haru, [](NpcBase&) { inv_giveitem(ITEM_SURFBOARD, 1); });
    NPC_ADD_ACTION(haru, npc_edit_dialogue(HARU_HAS_THE_BOARD, HARU_HAS_GIVEN_IT));
    NPC_ADD_ACTION(haru, NPC_CLEAR_ACTIONS);
}

SET_UP(mitten_collector, Character& collector) {
    const int mittens = inv_count(ITEM_LOST_MITTEN);
    // Once she has left, the pair in the bag must not call her back.
    if (collector.removed() || mittens == 0) return;
    if (mittens == 1) return set_stage(collector, SEEN_ONE_MITTEN);

    set_stage(collector, SEEN_THE_PAIR);
    NPC_ADD_ACTION(collector, npc_edit_dialogue(SEEN_THE_PAIR, GONE_TO_TELL_EVERYONE));
    NPC_ADD_ACTION(collector, [](NpcBase& talker) { destroy(talker); });
}

}  // namespace
}  // namespace vorlani
