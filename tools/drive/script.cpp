/*
 * Runs text commands against a headless game. Each command line is split into a name and its
 * arguments, the name is looked up in a table, and the handler found there acts on the game and
 * may hand back Json to print. The handlers take their arguments in order from one Arguments
 * object, so the order of the reads is the syntax of the command.
 */
#include "drive/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "drive/arguments.h"
#include "drive/json.h"
#include "drive/saves.h"
#include "drive/state.h"
#include "drive/tables.h"
#include "frontend/saving.h"
#include "frontend/slot_files.h"
#include "runtime/utf8.h"

namespace vorlani::drive {
namespace {

constexpr int MOST_FRAMES = 100'000'000;

/// What a command prints, if anything.
using Reply = std::optional<Json>;

// The empty Reply prints nothing, unlike a Json null, which would be printed.
Reply wait(HeadlessRun& game, Arguments& arguments) {
    game.step(arguments.integer(0, MOST_FRAMES));
    return {};
}

/// Several keys go down together, as a hotkey's do.
Reply press(HeadlessRun& game, Arguments& arguments) {
    std::vector<int> keys{arguments.key()};
    while (!arguments.done()) keys.push_back(arguments.key());
    // Every key is parsed before the first goes down, so a parse that throws leaves none of them
    // pressed.
    for (int key : keys) game.set_key(key, true);
    game.step();
    for (int key : keys) game.set_key(key, false);
    // This step shows the game the keys released; without it, two presses of the same key in a row
    // would run together as one.
    game.step();
    return {};
}

Reply hold(HeadlessRun& game, Arguments& arguments) {
    const int key = arguments.key();
    game.hold_key(key, arguments.integer(0, MOST_FRAMES));
    return {};
}

Reply tap(HeadlessRun& game, Arguments& arguments) {
    // Read on its own line because C++ does not fix the order in which call arguments are
    // evaluated: with both reads inside the call, x and y could swap.
    const double x = arguments.number();
    game.tap(x, arguments.number());
    return {};
}

Reply clipboard(HeadlessRun& game, Arguments& arguments) {
    game.platform.clipboard = arguments.rest();
    return {};
}

Reply shot(HeadlessRun& game, Arguments& arguments) {
    const std::string_view file = arguments.rest();
    if (!game.write_screen(file)) throw ScriptError(fmt::format("cannot write \"{}\"", file));
    return {};
}

Reply state(HeadlessRun&, Arguments&) { return describe_state(); }

Reply tables(HeadlessRun&, Arguments&) { return describe_tables(); }

Reply load(HeadlessRun& game, Arguments& arguments) {
    // Slots count from 0, so the highest one accepted is SAVE_SLOTS - 1.
    continue_slot(game, arguments.integer(0, SAVE_SLOTS - 1));
    return {};
}

Reply save(HeadlessRun&, Arguments&) {
    // The qualifier is needed: a plain save would find this handler instead of the game's
    // function.
    vorlani::save();
    return {};
}

Reply decode(HeadlessRun&, Arguments& arguments) { return describe_code(arguments.rest()); }

struct Command {
    std::string_view name;
    Reply (*run)(HeadlessRun&, Arguments&);
};

// clang-format off
constexpr Command COMMANDS[] = {
    {"wait", wait},
    {"press", press},
    {"hold", hold},
    {"tap", tap},
    {"clipboard", clipboard},
    {"shot", shot},
    {"state", state},
    {"tables", tables},
    {"load", load},
    {"save", save},
    {"decode", decode},
};
// clang-format on

Reply run_line(HeadlessRun& game, std::string_view line) {
    Arguments arguments(line);
    const std::string_view name = arguments.word();
    const auto command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS)) throw ScriptError(fmt::format("unknown command \"{}\"", name));
    Reply reply = command->run(game, arguments);
    // Comes after the handler, since how many arguments a line takes is known just by what the
    // handler reads. The command has already acted by then.
    arguments.finish();
    return reply;
}

}  // namespace

void run_script(HeadlessRun& game, std::istream& script, std::ostream& out) {
    // Any command may be followed by a shot, which must not cost a frame.
    game.keep_screen_current = true;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        if (trim(line).empty() || trim(line).starts_with('#')) continue;
        try {
            // std::endl flushes, so a program reading the output gets each reply before the next
            // command runs.
            if (const Reply reply = run_line(game, line)) out << reply->text() << std::endl;
        } catch (const ScriptError& error) {
            // Other exception types pass through without a line number.
            throw ScriptError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace vorlani::drive
