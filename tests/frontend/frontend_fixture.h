#pragma once

#include "data/startup.h"
#include "frontend/boot.h"
#include "frontend/saving.h"
#include "frontend/slot_files.h"
#include "frontend/title.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "support/game_fixture.h"

namespace vorlani {

/// The front end's rooms as they are in the game, and every other room empty.
class FrontendFixture : public GameFixture {
public:
    FrontendFixture() {
        put_file(std::string(STARTUP_MARKER_FILE), "");
        restart_in(rm_houses);
    }

    /// Quits and launches again. Only the files stay.
    void restart_in(Room room) {
        const auto enter = [room] {
            create<Globals>(0, 0);
            room_goto(room);
        };
        launch({.launch = enter, .build_room = build_frontend_room});
    }

    [[nodiscard]] bool restart_and_load(int slot = 0) {
        restart_in(rm_houses);
        game.save_num = slot;
        return load();
    }

    void press_key_times(int key, int times) {
        for (; times > 0; --times) press_key(key);
    }

    MemoryFiles& disk = platform.memory_files;
};

}  // namespace vorlani
