// Plays a route through the game's controls alone. docs/testing.md explains it.

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "data/game_state.h"
#include "game.h"
#include "play/chronicle.h"
#include "play/reach.h"
#include "play/route.h"
#include "rooms/map_room.h"
#include "runtime/disk_files.h"

namespace vorlani {
namespace {

constexpr std::string_view USAGE =
    "usage: vorlani-play ROUTE [--seed N] [--language N] [--lose] [--from FOLDER] [--out FOLDER] [--until CONDITION]\n"
    "                          [--controls keys|pad|touch]\n"
    "       vorlani-play reach\n";
constexpr int STARTERS = 3;
// Ten minutes of play, counted in frames, so the speed of the machine makes no difference.
constexpr std::int64_t FRAMES_TO_START = 10 * 60 * FRAMES_PER_SECOND;

struct Options {
    std::filesystem::path route, from, out = program_folder() / "playthrough";
    int seed = 1, language = 0;
    /// Loses each story battle once, and reloads after each stage.
    bool lose = false;
    // Left empty, the route is played to its end.
    std::optional<Condition> until;
    Controls controls = Controls::KEYS;
};

// The first word is the route, the rest are options. What cannot be read throws a kind of
// std::logic_error, which main() answers with the usage text.
Options read_options(const std::vector<std::string>& words) {
    Options options{.route = words.at(0)};
    for (std::size_t at = 1; at < words.size(); ++at) {
        const std::string& option = words[at];
        if (option == "--lose") {
            options.lose = true;
            // This option has no value, so it must not reach the line that takes the next word.
            continue;
        }
        // Steps onto the value, and the loop then steps past it. If the value is missing, at()
        // throws.
        const std::string& value = words.at(++at);
        if (option == "--seed")
            options.seed = std::stoi(value);
        else if (option == "--language")
            options.language = std::stoi(value);
        else if (option == "--controls")
            options.controls = controls_named(value);
        else if (option == "--from")
            options.from = value;
        else if (option == "--out")
            options.out = value;
        else if (option == "--until")
            options.until = Condition::parse(value);
        else
            throw std::invalid_argument(option);
    }
    return options;
}

void start(Bot& bot, const Options& options) {
    bot.platform.seed = options.seed;
    bot.platform.headless_window.current_size = {3 * SCREEN_WIDTH, 3 * SCREEN_HEIGHT};
    bot.loses_story_battles = options.lose;
    bot.controls = options.controls;
    bot.deadline = FRAMES_TO_START;
    if (options.from.empty()) {
        bot.launch(game_hooks());
        // The seed also picks the starter: 1 gives starter 1, and 3 gives starter 0.
        return bot.new_game(options.language, options.seed % STARTERS);
    }
    // The files must be in memory before the launch, for continue_game() to find them. They go in
    // under their bare names, as a stage folder of the chronicle holds them.
    for (const auto& file : std::filesystem::directory_iterator(options.from)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path()).rdbuf();
        bot.platform.memory_files.saved[file.path().filename()] = bytes.str();
    }
    bot.launch(game_hooks());
    bot.continue_game();
}

void follow_route(Bot& bot, const Chronicle& chronicle, const Options& options) {
    Journey journey(bot);
    int stages = chronicle.stages_passed();
    for (const Errand& errand : read_route(options.route)) {
        // Asked before each errand, so a loaded save that already meets the condition plays none.
        if (options.until && options.until->holds(story_fact)) return;
        try {
            journey.run(errand);
            // Stores the new count and compares the old one: from 4 to 5 the errand passed a stage
            // and goes on to the checks, while 5 and 5 skips them.
            if (std::exchange(stages, chronicle.stages_passed()) == chronicle.stages_passed()) continue;
            // The count is already updated, so a stage reached in this room is not checked later
            // either.
            if (current_room() == rm_maiko_flashback) continue;
            journey.check_fences();
            if (!options.lose) continue;
            // Saving and continuing after each stage shows that the story can go on from a loaded
            // game.
            bot.save_game();
            bot.continue_game();
        } catch (const Stuck& stuck) {
            // Puts the errand's place in the route in front, because the bot knows only what
            // stopped it.
            throw Stuck(fmt::format("{}\n{}", errand.source, stuck.what()));
        }
    }
}

bool play(const Options& options) {
    const auto began = std::chrono::steady_clock::now();
    Bot bot;
    // Made before the start, so that its hooks see the first frame. It refers to the bot and so
    // has to come after it.
    const Chronicle chronicle(bot, options.out);
    bool passed = true;
    try {
        start(bot, options);
        follow_route(bot, chronicle, options);
        bot.linger();
    } catch (const Stuck& stuck) {
        // Frames are painted only on request, so the last one has to be painted before it can be
        // written.
        bot.paint();
        const bool shown = bot.write_screen(options.out / "stuck.png");
        fmt::print("STUCK at {}\n{}\n", stuck.what(), shown ? (options.out / "stuck.png").string() : "");
        passed = false;
    }

    for (const std::string& complaint : chronicle.complaints()) fmt::print("MISSING: {}\n", complaint);
    for (const std::string& battle : bot.story_battles) {
        // Without --lose no story battle has to be lost, and the check is passed over.
        if (!options.lose || bot.story_battles_lost.contains(battle)) continue;
        fmt::print("NEVER LOST: {}\n", battle);
        passed = false;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    // Frames turned into seconds of play: at 60 a second, 216000 frames are one hour.
    const double played = static_cast<double>(runtime().frame()) / FRAMES_PER_SECOND;
    fmt::print("{} battles, {} defeats, {} story battles lost; {:.1f} hours in {:.1f} s, {:.0f} times real time\n",
               bot.battles, bot.defeats, bot.story_battles_lost.size(), played / 3600, took.count(),
               played / took.count());
    // A single complaint fails the run, even when the route was played to its end.
    return passed && chronicle.complaints().empty();
}

// Plays nothing: the game is launched only so that its maps can be examined.
bool report_reach() {
    HeadlessRun run;
    run.launch(game_hooks());
    const OutOfReach missed = out_of_reach();
    for (const placed_instance* instance : missed.things) {
        fmt::print("{}: the {} at {},{} is out of reach\n", instance->source, instance->kind, instance->x, instance->y);
    }
    for (const Place& cut : missed.cuts) {
        // Tiles are turned into room coordinates, to match the positions printed for things.
        fmt::print("{}: {},{} is kept clear behind a prop, and cuts off the open ground beyond it\n", cut.room.name(),
                   cut.tile.column * TILE, cut.tile.row * TILE);
    }
    return missed.things.empty() && missed.cuts.empty();
}

}  // namespace
}  // namespace vorlani

int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    try {
        // With no words at all, at() throws and the usage is printed. The exit code is 0 for a
        // pass, 1 for a failed run and 2 for a command line that could not be read.
        return (words.at(0) == "reach" ? vorlani::report_reach() : vorlani::play(vorlani::read_options(words))) ? 0 : 1;
    } catch (const std::logic_error& error) {
        fmt::print(stderr, "{}\n{}", error.what(), vorlani::USAGE);
        return 2;
    }
}
