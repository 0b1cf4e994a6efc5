#include "game.h"

#include "data/globals.h"
#include "foundation/rooms.h"
#include "frontend/boot.h"
#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

void launch() {
    create<Globals>(0, 0);
    room_goto(rm_setup);
}

}  // namespace

GameHooks game_hooks() {
    return {.launch = launch, .build_room = [](Room room) { build_frontend_room(room); }};
}

}  // namespace vorlani
