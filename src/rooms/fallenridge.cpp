// The story characters of Fallenridge.
#include "data/game_state.h"
#include "rooms/set_up.h"
#include "scenes/after_dialogue.h"

namespace vorlani {
namespace {

constexpr int STAGE_BELL_RUNG = 24;
constexpr int FAYE_HEARD_THE_BELL = 1;
enum RangerStage { RANGER_TELLS_ALL, RANGER_SUMS_UP };

// Below quest stage 24 her dialogue stays wherever it was. From then on each set-up puts it at 1.
SET_UP(faye, Character& faye) {
    if (game.quest[QUEST_MAIN] >= STAGE_BELL_RUNG) set_stage(faye, FAYE_HEARD_THE_BELL);
}

SET_UP(retired_ranger, Character& ranger) {
    // Once the talk has moved him on to RANGER_SUMS_UP, later set-ups attach nothing.
    if (stage_of(ranger) != RANGER_TELLS_ALL) return;
    NPC_ADD_ACTION(ranger, npc_edit_dialogue(RANGER_TELLS_ALL, RANGER_SUMS_UP));
}

}  // namespace
}  // namespace vorlani
