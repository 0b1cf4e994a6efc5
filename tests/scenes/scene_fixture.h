#pragma once

#include <algorithm>

#include "foundation/neighbours.h"
#include "foundation/rooms.h"
#include "overworld/player.h"
#include "runtime/room.h"
#include "scenes/catalogue.h"
#include "support/game_fixture.h"

namespace vorlani {

/// A game whose rooms hold nothing but the player, and whose battle room and scene room are empty.
class SceneFixture : public RuntimeFixture {
public:
    static constexpr Point START{160, 160};
    static constexpr int TOO_LONG = 5 * 60 * FRAMES_PER_SECOND;

    SceneFixture() { restart(); }

    void restart() {
        const auto start_up = [] {
            create<Globals>(0, 0);
            game.start_x = START.x;
            game.start_y = START.y;
            room_goto(rm_houses);
        };
        launch({start_up, [](Room room) {
                    room_layout().size = {10'000, 10'000};
                    // As in the game, nobody stands in the battle room or in the room kept for scenes.
                    if (room != rm_battle && room != rm_cutscene) create<Player>(0, 0);
                }});
        step(10);
    }

    static Cutscene& executor() { return *first<Cutscene>(); }

    /// Confirms every line and gives the one answer to every question. Returns all that was said.
    std::vector<std::string> play(SceneScript script, bool answer = true) {
        std::vector<std::string> said;
        start_scene(script, START);
        for (int frames = 0; scene_running() && frames < TOO_LONG; ++frames) {
            for (const std::string& line : {executor().msg, executor().narrative_msg}) {
                if (!line.empty() && std::ranges::find(said, line) == said.end()) said.push_back(line);
            }
            if (answer && scene_offers_choice()) press_key(KEY_UP);
            scene_input_waiting() ? press_key(KEY_ENTER) : step();
        }
        return said;
    }
};

}  // namespace vorlani
