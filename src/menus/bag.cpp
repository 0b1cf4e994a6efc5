#include "menus/bag.h"

#include "data/game_state.h"

namespace vorlani {

const Screen bag_screen{.id = PAUSE_BAG};

void open_bag() { game.pause = PAUSE_BAG; }
void return_to_bag_item() { game.pause = PAUSE_BAG; }
void return_to_bag_pockets() { game.pause = PAUSE_BAG; }

}  // namespace vorlani
