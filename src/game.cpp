#include "game.h"

#include "data/globals.h"
#include "foundation/rooms.h"
#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

void launch() {
    create<Globals>(0, 0);
    room_goto(rm_splash);
}

}  // namespace

GameHooks game_hooks() {
    return {.launch = launch, .build_room = [](Room) {}};
}

}  // namespace vorlani
