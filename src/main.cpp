#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <utility>

#include "foundation/shortcuts.h"
#include "game.h"
#include "runtime/disk_files.h"
#include "runtime/folder_lock.h"
#include "runtime/frame_pacer.h"
#include "runtime/sdl/sdl_platform.h"

namespace vorlani {
namespace {

void require_assets() {
    for (const char* name : {"assets/sprites", "assets/fonts", "assets/sounds", "assets/rooms", "Localization"}) {
        const std::filesystem::path folder = program_folder() / name;
        if (!std::filesystem::is_directory(folder)) {
            throw std::runtime_error(fmt::format("{} is missing; run ./play.sh to make it", folder.string()));
        }
    }
}

constexpr const char* ALREADY_RUNNING = "Vorlani is already running. Close it before you start it again.";

/// A second copy would share the world working file with the first, so it only says so and ends.
int refuse_second_copy(Platform& platform) {
    fmt::print(stderr, "vorlani: {}\n", ALREADY_RUNNING);
    // A runtime without a game, only to draw the message.
    const Runtime bare(platform, {});
    platform.show_message(ALREADY_RUNNING);
    return EXIT_FAILURE;
}

SdlSettings platform_settings() {
    const char* manufacturer = std::getenv("VORLANI_MANUFACTURER");
    return {.title = "Vorlani",
            .save_folder = user_data_folder("vorlani"),
            .asset_folder = program_folder() / "assets",
            .font = FONT_MAIN,
            .manufacturer = manufacturer ? manufacturer : ""};
}

void run(Runtime& game) {
    FramePacer pacer(FramePacer::Clock::now());
    while (!game.ended()) {
        std::this_thread::sleep_until(pacer.next_step());
        // When the display or the machine cannot keep up, only the last of the steps due is painted.
        for (int due = pacer.take_steps_due(FramePacer::Clock::now()); due > 0 && !game.ended(); --due) {
            game.step(due == 1);
        }
    }
}

}  // namespace
}  // namespace vorlani

int main() {
    using namespace vorlani;
    try {
        require_assets();
        SdlSettings settings = platform_settings();
        const FolderLock lock(settings.save_folder);
        if (lock.state() == FolderLock::UNAVAILABLE) fmt::print(stderr, "vorlani: the save folder cannot be locked\n");
        settings.saves_locked = lock.state() == FolderLock::HELD;
        const auto platform = open_sdl_platform(std::move(settings));
        if (lock.state() == FolderLock::TAKEN) return refuse_second_copy(*platform);
        Runtime game(*platform, game_hooks());
        run(game);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorlani: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
