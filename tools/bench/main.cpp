// Times the real game on the headless platform. docs/architecture.md has the figures.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/screen/effects.h"
#include "data/game_state.h"
#include "data/new_monsters.h"
#include "foundation/shortcuts.h"
#include "frontend/saving.h"
#include "frontend/title.h"
#include "game.h"
#include "menus/creature_art.h"
#include "rooms/room_data.h"
#include "runtime/entities.h"
#include "runtime/headless/headless_run.h"

namespace vorlani {
namespace {

/// The middle of Xelos City, the town with the most people.
constexpr Point TOWN{3504, 2896};
constexpr Point BEDROOM{384, 64};
constexpr int LATE_STAGE = 31;

/// A window as large as the picture, so that every case paints the same pixels.
struct SmallRun : HeadlessRun {
    SmallRun() { platform.headless_window.current_size = {SCREEN_WIDTH, SCREEN_HEIGHT}; }
};

/// A game late in the story, at midnight, with every creature row filled.
struct LateGame : SmallRun {
    LateGame(Room room, Point place) {
        launch(game_hooks());
        step(5);
        for (int row = 0; row < MONSTER_ROWS; ++row) ADD_PLAYER_MONSTER(row % monster_count, 50);
        game.quest[QUEST_MAIN] = LATE_STAGE;
        game.game_hour = 0;
        game.night_time = 1;
        game.start_x = place.x;
        game.start_y = place.y;
        room_goto(room);
        step(5 * FRAMES_PER_SECOND);
    }
};

void fill_with_ground(Room) {
    const TileLayer& ground = *std::ranges::find(room_data(rm_worldmap)->layout.layers, "Floor", &TileLayer::name);
    const int columns = SCREEN_WIDTH / TILE, rows = SCREEN_HEIGHT / TILE;
    const auto tile = static_cast<std::uint16_t>(ground.at(round(TOWN.x / TILE), round(TOWN.y / TILE)));
    const auto cells = std::make_shared<const std::vector<std::uint16_t>>(columns * rows, tile);
    room_layout().layers.assign(4, {.tileset = ground.tileset, .columns = columns, .rows = rows, .cells = cells});
}

void bare_floor(benchmark::State& state) {
    SmallRun run;
    run.launch({.launch = [] { room_goto(rm_worldmap); }, .build_room = fill_with_ground});
    for (auto _ : state) run.paint();
}

void frame_town(benchmark::State& state) {
    LateGame run(rm_worldmap, TOWN);
    for (auto _ : state) {
        game.game_hour = 0;
        run.paint();
    }
}

void frame_interior(benchmark::State& state) {
    LateGame run(rm_houses, BEDROOM);
    for (auto _ : state) run.paint();
}

void frame_battle(benchmark::State& state) {
    LateGame run(rm_worldmap, TOWN);
    Team team;
    SETUP_TRAINER_TEAM(team);
    for (int species : {2, 5, 8}) ADD_TRAINER_MONSTER(team, species, 50);
    set_enemy_team(team);
    game.trainer = game.double_battle = true;
    room_goto(rm_battle);
    run.step();
    while (first<Battle>()->menu != BATTLE_COMMAND) run.press_key(KEY_ENTER);

    // An effect lasts longer than this, so one is always playing.
    constexpr int FRAMES_BETWEEN_EFFECTS = 15;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % FRAMES_BETWEEN_EFFECTS == 0) play_move_effect(*first<Battle>(), movedex[0]);
        run.paint();
    }
}

/// The title, through its nights and days: its pictures fade over each other for half of the time.
void frame_title(benchmark::State& state) {
    SmallRun run;
    run.launch(game_hooks());
    // Past the opening and the notice of the first start.
    const auto at_title = [] { return first<Title>() && !first<Title>()->showing_notice; };
    for (int press = 0; press < 5 && !at_title(); ++press) {
        run.step(5 * FRAMES_PER_SECOND);
        run.press_key(KEY_SPACE);
    }
    if (!run.step_until(at_title)) state.SkipWithError("no title");
    for (auto _ : state) run.paint();
}

void enter_worldmap(benchmark::State& state) {
    LateGame run(rm_worldmap, TOWN);
    for (auto _ : state) {
        room_goto(rm_worldmap);
        run.step();
    }
}

void save_full(benchmark::State& state) {
    LateGame run(rm_houses, BEDROOM);
    for (auto _ : state) {
        if (!save()) state.SkipWithError("the save failed");
    }
}

void load_full(benchmark::State& state) {
    LateGame run(rm_houses, BEDROOM);
    if (!save()) state.SkipWithError("the save failed");
    for (auto _ : state) {
        if (!load()) state.SkipWithError("the load failed");
    }
}

/// A name of that many bytes cut to a party row's width; the time grows with the length, not with its square.
void fit_long_name(benchmark::State& state) {
    SmallRun run;
    run.launch({});
    font(FONT_MAIN);
    const std::string name(state.range(0), 'W');
    for (auto _ : state) benchmark::DoNotOptimize(OBC_FIT_TEXT(name, 120));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(bare_floor)->Name("floor");
BENCHMARK(frame_town);
BENCHMARK(frame_interior);
BENCHMARK(frame_battle);
BENCHMARK(frame_title);
BENCHMARK(enter_worldmap);
BENCHMARK(save_full);
BENCHMARK(load_full);
BENCHMARK(fit_long_name)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity();

}  // namespace
}  // namespace vorlani

int main(int count, char** arguments) {
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
    benchmark::Initialize(&count, arguments);
    benchmark::RunSpecifiedBenchmarks();
}
