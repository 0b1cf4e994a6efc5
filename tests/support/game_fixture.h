#pragma once

#include "data/game_state.h"
#include "data/globals.h"
#include "runtime/entities.h"
#include "support/runtime_fixture.h"

namespace vorlani {

/// The empty room with a global controller in it, so all game state has its start values and the tables are built.
class GameFixture : public RuntimeFixture {
public:
    GameFixture() { reboot(); }

    /// Starts up afresh, as after a log-off; files and platform settings made since then take effect.
    static void reboot() {
        destroy<Globals>();
        create<Globals>(0, 0);
    }

    void put_file(const std::string& name, std::string text) { platform.memory_files.saved[name] = std::move(text); }
};

}  // namespace vorlani
