/*
 * Hooks into the bot's frames to record a playthrough. Before each frame it gathers complaints,
 * then compares the story counters with the highest values recorded so far. A higher value is
 * recorded as soon as the player stands where a save could be made. The save files are written at
 * once, but the picture is queued and written after a later frame that has been painted.
 */
#include "play/chronicle.h"

#include <fmt/format.h>

#include <fstream>

#include "battle/battle.h"
#include "data/game_state.h"
#include "data/party.h"
#include "data/startup.h"
#include "foundation/neighbours.h"
#include "frontend/slot_files.h"
#include "frontend/slot_format.h"
#include "overworld/doors.h"
#include "overworld/pickup_registry.h"
#include "overworld/player.h"
#include "runtime/files.h"

namespace vorlani {
namespace {

struct Arc {
    Quest counter;
    std::string_view name;
};
// An arc's index here is also its index in recorded_, so both must keep the same order and length.
constexpr std::array<Arc, 3> ARCS{{{QUEST_MAIN, "stage"}, {QUEST_FAIRY_ISLAND, "fairy"}, {QUEST_VEHICLE, "vehicle"}}};

/// Time for the fade that most stages begin with to lift.
constexpr int FRAMES_BEFORE_PICTURE = 80;

bool contains(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (text.find(part) != std::string_view::npos) return true;
    }
    return false;
}

/// A save made now would continue where the player stands.
bool could_be_saved() {
    const Player* player = first<Player>();
    // In the middle of a step the player is off the stored position, and a copy would continue
    // somewhere else.
    return player && !exists<Maiko>() && !scene_running() && !exists<Battle>() && !exists<Transfer>() &&
           player->on_target() && player->x == game.px && player->y == game.py;
}

}  // namespace

Chronicle::Chronicle(Bot& bot, std::filesystem::path folder) : bot_(bot), folder_(std::move(folder)) {
    // Both hooks hold this object's address, so it must stay where it is for as long as the bot
    // runs frames.
    bot.before_frame = [this] { return before_frame(); };
    bot.after_painted_frame = [this] {
        for (const auto& picture : std::exchange(pictures_due_, {})) {
            if (!bot_.write_screen(picture)) complaints_.insert("Cannot write " + picture.string());
        }
    };
}

bool Chronicle::before_frame() {
    collect_complaints();
    for (std::size_t arc = 0; arc < ARCS.size(); ++arc) {
        const int value = game.quest[ARCS[arc].counter];
        // A stage that cannot be saved yet stays due and is tried again next frame. If its counter
        // moves from 3 to 5 meanwhile, only 5 is recorded.
        if (value <= recorded_[arc] || !could_be_saved()) continue;
        recorded_[arc] = value;
        record(fmt::format("{}-{:02}", ARCS[arc].name, value));
    }
    // Counts down only while a picture is due. The call that records a stage already takes the
    // first step, from 80 to 79.
    return !pictures_due_.empty() && --frames_until_picture_ <= 0;
}

void Chronicle::collect_complaints() {
    // Taking the lines out means each is examined once.
    for (std::string& line : std::exchange(bot_.platform.logged, {})) {
        if (contains(line, {"not found", "Couldn't find", "does not exist", "Error"})) complaints_.insert(line);
    }
    for (std::string& message : std::exchange(bot_.platform.messages, {})) complaints_.insert(message);
    for (const std::string& text : runtime().drawn_texts()) {
        // The shortest text sought has nine characters, so shorter ones need no search.
        if (text.size() > 8 && contains(text, {"Error : M", "File Not Found", "parse error"})) complaints_.insert(text);
    }
}

void Chronicle::record(const std::string& stage) {
    std::string levels;
    for (const monster_record& mon : party()) {
        if (!mon.empty()) levels += fmt::format(" {}", mon.level);
    }
    // The game time is in seconds: 3725 prints as 1:02:05.
    fmt::print("{:<10}  {:2}:{:02}:{:02}  levels{}\n", stage, game.gametime / 3600, game.gametime / 60 % 60,
               game.gametime % 60, levels);
    std::fflush(stdout);

    // Some stages last only until the next scene, with no moment to open the menu; so the game is copied, not saved.
    const std::filesystem::path folder = folder_ / stage;
    // Clears what an earlier run left, so that its files do not mix with the new ones.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Ini slot;
    write_game(slot);
    const std::optional<std::string> record = read_file(WORLD_WORKING_FILE);
    name_pickup_record(slot, record);
    std::ofstream(folder / game_file(0)) << slot.to_text();
    if (record) std::ofstream(folder / world_save_file(0)) << *record;

    pictures_due_.push_back(folder / "screenshot.png");
    // A second stage within the wait starts it again for both, and they get the same picture.
    frames_until_picture_ = FRAMES_BEFORE_PICTURE;
    ++stages_passed_;
}

}  // namespace vorlani
