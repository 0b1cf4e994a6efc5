// Those whom the player meets between the first dream and the first badge.
#include "data/bag.h"
#include "data/game_state.h"
#include "overworld/creatures.h"
#include "overworld/terrain.h"
#include "rooms/set_up.h"
#include "runtime/entities.h"
#include "scenes/after_dialogue.h"
#include "scenes/strays.h"

namespace vorlani {
namespace {

// Values of the main quest: INVITED_IN is 12, HARU_BEATEN 13 and FIRST_BADGE 14.
enum Stage { SEEKING_HARU = 11, INVITED_IN, HARU_BEATEN, FIRST_BADGE };

enum ClerkStage { CLERK_UNMET, CLERK_HAS_GIVEN };
enum HaruStage { HARU_UNMET, HARU_GREETS, HARU_INVITES };
enum RenaStage {
    RENA_SEES_THE_BADGE = 2,
    RENA_TAKES_THE_LANTERN,
    RENA_NEEDS_A_HAGSTONE,
    RENA_WAKES_THE_FAIRY,
    RENA_IS_DONE
};

SET_UP(shawled, Monster& creature) { creature.mon_palette = VARIANT_DARK; }

SET_UP(stray_in_the_crate, Monster& stray) { stray.image_index = stray_in_the_crate_species(); }

/// He never gives up, even on somebody who has robbed him.
SET_UP(ishikawa, Trainer& ishikawa) {
    // A reference, so that the reset below reaches the saved record. The text is then loaded again
    // to match it.
    auto& wins = game.trainers[ishikawa.my_message_key];
    if (wins >= 0) return;
    wins = 0;
    ishikawa.load_text();
}

SET_UP(found_clerk, Character& clerk) {
    // The gift hangs on the talk that moves her stage on, so a clerk who has given gets no new
    // actions.
    if (stage_of(clerk) != CLERK_UNMET) return;
    NPC_ADD_ACTION(clerk, npc_edit_dialogue(CLERK_UNMET, CLERK_HAS_GIVEN));
    NPC_ADD_ACTION(clerk, [](NpcBase&) { inv_giveitem(ITEM_EXP_ORB); });
    NPC_ADD_ACTION(clerk, NPC_CLEAR_ACTIONS);
}

// The order of the tests decides. A player with the cold lantern finds her at 3, and the talk
// takes the lantern and moves her to 4. At a later set-up with a hagstone in the bag she goes to
// 5, and that talk hands over the fairy.
SET_UP(rena, Character& rena) {
    if (game.quest[QUEST_MAIN] == FIRST_BADGE) return set_stage(rena, RENA_SEES_THE_BADGE);
    if (inv_hasitem(ITEM_FIRE_FAIRY)) return set_stage(rena, RENA_IS_DONE);
    if (inv_hasitem(ITEM_COLD_LANTERN)) {
        set_stage(rena, RENA_TAKES_THE_LANTERN);
        NPC_ADD_ACTION(rena, npc_edit_dialogue(RENA_TAKES_THE_LANTERN, RENA_NEEDS_A_HAGSTONE));
        NPC_ADD_ACTION(rena, [](NpcBase&) { inv_spenditem(ITEM_COLD_LANTERN); });
        return;
    }
    // RENA_WAKES_THE_FAIRY counts too: the player may have left before talking to her, and the
    // actions must then be attached anew.
    const bool has_the_lantern = stage_of(rena) == RENA_NEEDS_A_HAGSTONE || stage_of(rena) == RENA_WAKES_THE_FAIRY;
    if (!has_the_lantern || !inv_hasitem(ITEM_HAGSTONE)) return;

    set_stage(rena, RENA_WAKES_THE_FAIRY);
    NPC_ADD_ACTION(rena, npc_edit_dialogue(RENA_WAKES_THE_FAIRY, RENA_IS_DONE));
    NPC_ADD_ACTION(rena, [](NpcBase&) { inv_giveitem(ITEM_FIRE_FAIRY); });
    NPC_ADD_ACTION(rena, NPC_CLEAR_ACTIONS);
}

/// The rope would otherwise hang there until the room is next entered.
void untie_the_rope(NpcBase& haru) {
    constexpr int REACH = 3 * TILE;
    // Other path blockers in the room stay, as only those within three tiles of him on both axes
    // are his.
    for (PathBlocker* rope : all<PathBlocker>()) {
        if (std::abs(rope->x - haru.x) <= REACH && std::abs(rope->y - haru.y) <= REACH) destroy(*rope);
    }
}

SET_UP(haru_at_the_gate, Character& haru) {
    if (haru.removed()) return;
    // The greeting lasts for one set-up: 0 becomes 1, and anything later becomes 2. The quest step
    // is attached either way, so a player who left without talking can still be invited in.
    set_stage(haru, stage_of(haru) == HARU_UNMET ? HARU_GREETS : HARU_INVITES);
    NPC_ADD_ACTION(haru, npc_edit_dialogue(HARU_GREETS, HARU_INVITES));
    NPC_ADD_ACTION(haru, npc_edit_quest(QUEST_MAIN, SEEKING_HARU, INVITED_IN));
    NPC_ADD_ACTION(haru, untie_the_rope);
}

/// His is an ordinary battle, so the story catches up on the way back from it.
SET_UP(haru_in_his_bower, Trainer& haru) {
    auto& stage = game.quest[QUEST_MAIN];
    // The upper bound keeps a later visit from setting the story back, for instance from 14 to 13.
    if (game.trainers[haru.my_message_key] > 0 && stage < HARU_BEATEN) stage = HARU_BEATEN;
}

}  // namespace
}  // namespace vorlani
