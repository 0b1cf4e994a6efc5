/*
 * Builds the small actions a talk leaves behind: story edits held as from/to pairs and tested when
 * they run, a scene started at the talker, and a sound for one page.
 */
#include "scenes/after_dialogue.h"

#include "data/game_state.h"
#include "foundation/sound.h"
#include "overworld/neighbours.h"
#include "scenes/catalogue.h"

namespace vorlani {

NpcBase::Action npc_edit_dialogue(int from, int to) {
    return [=](NpcBase& talker) {
        // Edits of 0 to 1 and then 1 to 2 both apply if run in that order, taking stage 0 straight
        // to 2.
        if (talker.character_key != NONE && game.characters[talker.character_key] == from) {
            game.characters[talker.character_key] = to;
        }
        talker.load_text();
    };
}

NpcBase::Action npc_edit_quest(int slot, int from, int to) {
    return [=](NpcBase&) {
        if (game.quest[slot] == from) game.quest[slot] = to;
    };
}

void start_flight_center_offer(NpcBase& talker) { start_scene(scene_flight_center_offer, {talker.x, talker.y}); }

void char_message_action(int character_key, int page) {
    // The clerk in the first base hands over his present on this page.
    constexpr int CLERK = 6, PRESENT_PAGE = 5;
    if (character_key == CLERK && page == PRESENT_PAGE) sfx(snd_item_found);
}

}  // namespace vorlani
