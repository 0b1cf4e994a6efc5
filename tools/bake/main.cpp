// vorlani-bake: turns the text sources of content/ into the files the game loads, and draws previews of them.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "bake/art/sprites.h"
#include "bake/fonts/fonts.h"
#include "bake/job.h"
#include "bake/rooms/map_preview.h"
#include "bake/rooms/room_jobs.h"
#include "bake/sounds/sound_jobs.h"

namespace vorlani::bake {
namespace {

using Arguments = std::vector<std::string>;

struct Baker {
    // Both the word typed on the command line and the name given to run_jobs, which clears up
    // after vanished jobs kind by kind.
    std::string kind;
    std::vector<Job> (*jobs)(const Path& content);
};

const std::vector<Baker> BAKERS = {
    // content/art
    {"sprites", sprite_jobs},
    // content/fonts
    {"fonts", font_jobs},
    // content/maps
    {"rooms", room_jobs},
    // content/music and content/sounds
    {"sounds", sound_jobs},
};

/// A sub-command. It gets the arguments that follow its name, and throws when it fails.
struct Command {
    std::string name;
    std::string usage;
    size_t least_arguments;
    void (*run)(const Arguments& arguments);
};

// These names are looked up before the first argument is read as CONTENT, so a content folder
// called "map" has to be typed as "./map".
const std::vector<Command> COMMANDS = {
    // Art
    {"show", "CONTENT NAME|FILE|creatures RANGE... OUT.png [--scale N] [--back COLOUR]", 3, show_art},

    // Maps
    {"map", "ROOM|MAP|FILE.map OUT.png [x,y WxH] [collision] [night] [plain]", 2, map_command},
    {"props", "outdoors|buildings|indoors|... THEME OUT.png", 3, props_command},
    {"check-maps", "", 0, check_maps_command},

    // Sound
    {"proofread", "SCORE.abc ...", 1, proofread_command},
};

int usage() {
    fmt::print(stderr, "usage: vorlani-bake CONTENT OUT [sprites|fonts|rooms|sounds ...]\n");
    for (const Command& command : COMMANDS) {
        fmt::print(stderr, "       vorlani-bake {} {}\n", command.name, command.usage);
    }
    return EXIT_FAILURE;
}

int bake(const Path& content, const Path& out, const Arguments& kinds) {
    // Every kind is checked before anything is baked, so a slip in the last one leaves OUT
    // untouched.
    for (const std::string& kind : kinds) {
        if (std::ranges::find(BAKERS, kind, &Baker::kind) == BAKERS.end()) return usage();
    }
    // A mistyped folder would otherwise look like every source having been deleted.
    if (!std::filesystem::is_directory(content)) throw SourceError(content, 0, "is not a folder");

    for (const Baker& baker : BAKERS) {
        // No kinds means all of them. They run in the order of BAKERS, whatever order was typed,
        // and one typed twice still runs once.
        const bool wanted = kinds.empty() || std::ranges::count(kinds, baker.kind) > 0;
        if (!wanted || !baker.jobs) continue;
        // The list has to hold every job of the kind, up to date or not, because run_jobs removes
        // the outputs of jobs it no longer finds there.
        const std::vector<Job> jobs = baker.jobs(content);
        const int ran = run_jobs(baker.kind, jobs, out);
        if (ran > 0) fmt::print("{}: baked {} of {}\n", baker.kind, ran, jobs.size());
    }
    return EXIT_SUCCESS;
}

int run(const Arguments& arguments) {
    if (arguments.empty()) return usage();
    const auto command = std::ranges::find(COMMANDS, arguments[0], &Command::name);
    if (command != COMMANDS.end()) {
        // The command's own name is counted too, hence <= and not <. "map" needs 2: "map hall" has
        // size 2 and gets the usage, "map hall hall.png" has size 3 and runs.
        if (arguments.size() <= command->least_arguments) return usage();
        command->run({arguments.begin() + 1, arguments.end()});
        return EXIT_SUCCESS;
    }
    if (arguments.size() < 2) return usage();
    return bake(arguments[0], arguments[1], {arguments.begin() + 2, arguments.end()});
}

}  // namespace
}  // namespace vorlani::bake

int main(int argc, char** argv) {
    // Failures further down arrive here as exceptions and become a message on stderr and a failing
    // exit status.
    try {
        return vorlani::bake::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
