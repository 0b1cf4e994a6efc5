#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/image.h"
#include "data/game_state.h"
#include "data/globals.h"
#include "data/new_monsters.h"
#include "foundation/localization.h"
#include "foundation/tiles.h"
#include "overworld/camera.h"
#include "overworld/player.h"
#include "runtime/room.h"
#include "support/runtime_fixture.h"

namespace vorlani {

/// A game whose rooms are the ones that the test draws.
class OverworldFixture : public RuntimeFixture {
public:
    using Plan = std::vector<std::string>;

    /// A meadow with the player at column 2, row 2.
    inline static const Plan FIELD{"......", "......", "..@...", "......", "......", "......"};

    OverworldFixture() {
        launch({.launch = [] { create<Globals>(0, 0); }, .build_room = [this](Room room) { build(room); }});
    }

    /// In a plan # is a wall, ~ a wall for the hovercraft, " grass, and @ where the player starts.
    void define(Room room, Plan plan, std::function<void()> populate = {}) {
        rooms_[room.name()] = {std::move(plan), std::move(populate)};
    }

    /// Enters the room and waits until the player can walk.
    void enter(const Plan& plan, std::function<void()> populate = {}, Room room = rm_worldmap) {
        define(room, plan, std::move(populate));
        for (std::size_t row = 0; row < plan.size(); ++row) {
            const std::size_t column = plan[row].find('@');
            if (column == std::string::npos) continue;
            game.start_x = 1.0 * column * TILE;
            game.start_y = 1.0 * row * TILE;
        }
        room_goto(room);
        step(SETTLE_FRAMES);
    }

    template <class Kind, class Override>
    static Kind& place(int column, int row, Override&& override_defaults) {
        return create_with<Kind>(column * TILE, row * TILE, override_defaults);
    }
    template <class Kind>
    static Kind& place(int column, int row) {
        return create<Kind>(column * TILE, row * TILE);
    }

    static Player& player() { return *first<Player>(); }
    /// In tiles.
    static Point position() { return {player().x / TILE, player().y / TILE}; }

    /// Holds the key long enough to turn and start a step, and waits for its end.
    void walk(int key, int steps = 1) {
        for (; steps > 0; --steps) {
            hold_key(key, 3);
            ASSERT_TRUE(step_until([] { return !player().moving; }));
            step();
        }
    }
    void confirm() { press_key(KEY_ENTER); }
    /// Lets the page type itself out, then confirms.
    void read_page() {
        step(LONGEST_TYPING);
        confirm();
    }
    /// The pixels of a box of the room as the picture shows it, by day and at the dead of night.
    std::pair<std::vector<Pixel>, std::vector<Pixel>> by_day_and_night(Box area) {
        const auto pixels = [&] {
            const Image& frame = paint();
            const int scale = frame.height / SCREEN_HEIGHT;
            std::vector<Pixel> shown;
            for (int y = (area.top - view().y) * scale; y < (area.bottom + 1 - view().y) * scale; ++y) {
                for (int x = (area.left - view().x) * scale; x < (area.right + 1 - view().x) * scale; ++x) {
                    shown.push_back(frame.row(y)[x]);
                }
            }
            return shown;
        };
        game.night_time = 0;
        std::vector<Pixel> day = pixels();
        game.night_time = 1;
        return {std::move(day), pixels()};
    }
    /// Whether the night gave the pixel the colour that the night tiles give its colour by day.
    static bool as_the_night_tiles(Pixel day, Pixel night) {
        const bake::Rgba dark = bake::by_night(bake::rgb((day & 0xFF) << 16 | (day & 0xFF00) | (day >> 16 & 0xFF)));
        const int channels[] = {dark.r, dark.g, dark.b};
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(static_cast<int>(night >> (8 * channel) & 0xFF) - channels[channel]) > 2) return false;
        }
        return true;
    }
    void write_text_file(const std::string& name, const std::string& bytes) {
        platform.memory_files.saved["Localization/english_" + name] = bytes;
        clear_text_cache();
    }

private:
    static constexpr int SETTLE_FRAMES = 25;
    static constexpr int LONGEST_TYPING = 120;

    struct Recipe {
        Plan plan;
        std::function<void()> populate;
    };

    void build(Room room) {
        const auto found = rooms_.find(room.name());
        if (found == rooms_.end()) return;
        const Plan& plan = found->second.plan;
        const int columns = static_cast<int>(plan.front().size()), rows = static_cast<int>(plan.size());
        room_layout().size = {columns * TILE, rows * TILE};
        for (auto [name, letter] : {std::pair{LAYER_COLLISION, '#'}, {LAYER_HOVERCRAFT, '~'}, {LAYER_GRASS, '"'}}) {
            auto cells = std::make_shared<std::vector<std::uint16_t>>();
            for (const std::string& row : plan) {
                for (char cell : row) cells->push_back(cell == letter);
            }
            room_layout().layers.push_back(
                {.name = std::string(name), .columns = columns, .rows = rows, .cells = cells});
        }
        if (found->second.populate) found->second.populate();
        if (!exists<Player>()) create<Player>(0, 0);
    }

    std::map<std::string_view, Recipe> rooms_;
};

}  // namespace vorlani
