/*
 * Holds the one shared game state and answers small questions about it through plain functions.
 */
#include "data/game_state.h"

#include "foundation/neighbours.h"

namespace vorlani {

GameState game;

std::string tag_player_name() { return game.player_name; }
double tag_money() { return game.moni; }
std::string tag_region() { return game.region; }
std::string creature_display_name(int row) { return monster_name(game.monsters.at(row)); }

TouchScreen touch_screen() {
    switch (game.pause) {
        case PAUSE_SPECIES_DETAIL: return TouchScreen::SPECIES_DETAIL;
        case PAUSE_WORLD_MAP: return TouchScreen::WORLD_MAP;
        case PAUSE_ID_CARD: return TouchScreen::ID_CARD;
        default: return TouchScreen::OTHER;
    }
}

// Both are needed: `interacting` is also set for doors and scenes, and `interact` may be something
// the player merely faces.
bool in_conversation() { return game.interacting && game.interact; }

}  // namespace vorlani
