/*
 * Gives the runtime its two hooks. Launching makes Globals and enters rm_setup; a room is then
 * built as the battle, a frontend room or, when build_frontend_room returns false, a map.
 */
#include "game.h"

#include "battle/battle.h"
#include "data/globals.h"
#include "foundation/rooms.h"
#include "frontend/boot.h"
#include "rooms/map_room.h"
#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

void launch() {
    create<Globals>(0, 0);
    room_goto(rm_setup);
}

void build_room(Room room) {
    if (room == rm_battle) {
        create<Battle>(0, 0);
    } else if (!build_frontend_room(room)) {
        build_map_room(room);
    }
}

}  // namespace

GameHooks game_hooks() { return {.launch = launch, .build_room = build_room}; }

}  // namespace vorlani
