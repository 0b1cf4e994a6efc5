// Plays the real game with seeded random input, from the saves of the playthrough. docs/testing.md explains it.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "drive/state.h"
#include "monkey/outing.h"
#include "runtime/disk_files.h"

namespace vorlani::monkey {
namespace {

constexpr std::string_view USAGE = "usage: vorlani-monkey FOLDER [--seed N] [--outings N] [--frames N]";

struct Options {
    std::vector<std::filesystem::path> saves;
    int seed = 0, frames = 20'000;
    // Left unset, it becomes two outings for each save.
    std::optional<int> outings;
};

Options read_options(const std::vector<std::string>& words) {
    // One folder and then pairs of option and value make an odd count; with no words at all the
    // count is even, so words[0] below exists.
    if (words.size() % 2 == 0) throw std::invalid_argument(std::string(USAGE));
    Options options;
    for (const auto& folder : std::filesystem::directory_iterator(words[0])) {
        if (exists(folder.path() / "save.sav")) options.saves.push_back(folder.path());
    }
    if (options.saves.empty()) throw std::invalid_argument("there are no save folders in " + words[0]);
    // Directory order is unspecified, and the seed picks a save by its index, so sorting keeps a
    // seed on the same save.
    std::ranges::sort(options.saves);

    for (std::size_t at = 1; at < words.size(); at += 2) {
        // A value that is not a number makes stoi throw, which main reports like a wrong option.
        const int value = std::stoi(words[at + 1]);
        if (words[at] == "--seed")
            options.seed = value;
        else if (words[at] == "--outings")
            options.outings = value;
        else if (words[at] == "--frames")
            options.frames = value;
        else
            throw std::invalid_argument(std::string(USAGE));
    }
    return options;
}

void report(Outing& outing, int seed, std::string_view fault) {
    fmt::print("FAULT at frame {}: {}\n{}\n", outing.frames_played, fault, drive::describe_state(outing).text());
    const std::filesystem::path picture = program_folder() / fmt::format("monkey-{}.png", seed);
    // The frame that failed may have been stepped without drawing, so it is painted before the
    // picture is written.
    outing.paint();
    if (outing.write_screen(picture)) fmt::print("{}\n", picture.string());
}

/// The seed alone chooses the save and the edition, so that any outing can be repeated by itself.
bool run(const Options& options) {
    const int outings = options.outings.value_or(2 * static_cast<int>(options.saves.size()));
    std::int64_t frames = 0;
    std::set<std::string> seen;
    int faults = 0;
    for (int seed = options.seed; seed < options.seed + outings; ++seed) {
        // Two neighbouring seeds, even and then odd, share a save, one for each edition: with
        // three saves, seed 7 gives 7 / 2 = 3, and 3 % 3 = 0 is the first save, on the handheld.
        const std::filesystem::path& saves = options.saves[seed / 2 % options.saves.size()];
        const bool handheld = seed % 2 == 1;
        // Beforehand, because a crash leaves no time for it.
        fmt::print("seed {}: {}, {}\n", seed, saves.filename().string(), handheld ? "handheld" : "mobile");
        std::fflush(stdout);

        Outing outing(saves, handheld, seed);
        // Caught within the loop, so that a fault is reported and the next seeds still play.
        try {
            outing.play(options.frames);
        } catch (const std::exception& fault) {
            report(outing, seed, fault.what());
            ++faults;
        }
        frames += outing.frames_played;
        seen.merge(outing.seen);
    }
    fmt::print("seen: {}\n{} frames in {} outings, {} faults\n", fmt::join(seen, " "), frames, outings, faults);
    return faults == 0;
}

}  // namespace
}  // namespace vorlani::monkey

int main(int argc, char** argv) {
    using namespace vorlani::monkey;
    try {
        // A fault in any outing makes the exit status a failure, as does an error thrown on the
        // way.
        return run(read_options({argv + 1, argv + argc})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorlani-monkey: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
