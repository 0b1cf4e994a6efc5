#include "game.h"

#include "foundation/rooms.h"
#include "runtime/room.h"

namespace vorlani {

GameHooks game_hooks() {
    return {.launch = [] { room_goto(rm_splash); }, .build_room = [](Room) {}};
}

}  // namespace vorlani
