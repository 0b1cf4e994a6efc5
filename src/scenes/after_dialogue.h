#pragma once

#include "overworld/people.h"

// What a story character does as its talk closes. Rooms queue these with NPC_ADD_ACTION; they all run within a frame.

namespace vorlani {

inline void NPC_ADD_ACTION(NpcBase& talker, NpcBase::Action action) { talker.actions.push_back(std::move(action)); }
/// Queued as an action, it ends the list there and for the rest of the visit.
inline void NPC_CLEAR_ACTIONS(NpcBase& talker) { talker.actions.clear(); }

/// Moves the talker's own stage on, only from the expected one, and reads its pages afresh.
NpcBase::Action npc_edit_dialogue(int from, int to);
/// Moves a story counter on, only from the expected value.
NpcBase::Action npc_edit_quest(int slot, int from, int to);
void start_flight_center_offer(NpcBase& talker);

}  // namespace vorlani
