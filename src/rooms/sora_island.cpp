// Aki, keeping Xer Central under surveillance from the ice cream stand.
#include "data/game_state.h"
#include "rooms/set_up.h"

namespace vorlani {
namespace {

constexpr int IN_UNIFORM = 18;

/// The briefing plays during this visit, and afterwards he repeats the part that matters.
SET_UP(aki_on_watch, Npc& aki) {
    if (game.quest[QUEST_MAIN] != IN_UNIFORM) return;
    aki.dialogue = {
        "Anyway, just get in there and mess em' around and we'll come kicking doors down behind you soon after.",
        "The password's only three digits: zero, nine, nine. Good luck, sprout.",
    };
}

}  // namespace
}  // namespace vorlani
