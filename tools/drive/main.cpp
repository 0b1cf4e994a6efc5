// Plays the real game on the headless platform from a script. docs/testing.md lists the commands.

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <span>
#include <stdexcept>

#include "drive/saves.h"
#include "drive/script.h"
#include "game.h"

namespace vorlani::drive {
namespace {

// Throws rather than exits, so main prints the message and returns the failure code.
[[noreturn]] void fail_with_usage() {
    throw std::runtime_error("usage: vorlani-drive [--seed N] [--saves DIR] [--handheld] [--log] < script");
}

// The whole text must be an unsigned number that fits 64 bits; -1 and 12x both end in the usage
// message.
std::uint64_t read_seed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size()) fail_with_usage();
    return seed;
}

void apply_options(HeadlessPlatform& platform, std::span<char*> options) {
    bool handheld = false;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string_view option = options[i];
        const bool has_value = i + 1 < options.size();
        // An option that lacks its value at the end of the line falls through to the usage
        // message.
        if (option == "--seed" && has_value) {
            platform.seed = read_seed(options[++i]);
        } else if (option == "--saves" && has_value) {
            platform.use_save_folder(options[++i]);
        } else if (option == "--handheld") {
            handheld = true;
        } else if (option == "--log") {
            platform.echo_log = true;
        } else {
            fail_with_usage();
        }
    }
    // Done after the loop, so the place of --handheld among the options makes no difference.
    if (handheld) pose_as_handheld(platform);
}

}  // namespace
}  // namespace vorlani::drive

int main(int argc, char** argv) {
    using namespace vorlani;
    try {
        HeadlessRun game;
        // The options must be set before launch, so that the game starts with its seed and save
        // folder. subspan(1) skips the program's name.
        drive::apply_options(game.platform, std::span(argv, argc).subspan(1));
        game.launch(game_hooks());
        drive::run_script(game, std::cin, std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Goes to stderr, which keeps faults apart from the script's output on stdout.
        fmt::print(stderr, "vorlani-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
