#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "frontend/frontend_fixture.h"
#include "overworld/pickup_registry.h"
#include "support/folders.h"
#include "support/save_texts.h"

// Damage of our own making to copies of the saves that a playthrough left: every case must be refused and left as it
// was, load whole, or be told to the player. The saves are those of build/playthrough, or of the folder that
// VORLANI_PLAYTHROUGH names.

namespace vorlani {
namespace {

std::filesystem::path playthrough_folder() {
    const char* named = std::getenv("VORLANI_PLAYTHROUGH");
    return named ? std::filesystem::path(named) : source_folder() / "build" / "playthrough";
}

/// What a loss would change.
struct Played {
    int money = 0, time = 0;
    std::array<int, QUEST_COUNT> quest{};
    std::array<monster_record, MONSTER_ROWS> monsters{};
    Bag bag{};
    std::vector<std::string> ledger;
    /// The pick-ups that the game starts out with.
    std::string record;

    static Played now() {
        const auto record = read_file(WORLD_WORKING_FILE).value_or(read_file(world_save_file(0)).value_or(""));
        return {game.moni,
                game.gametime,
                game.quest,
                game.monsters,
                game.inv,
                game.obc_used_codes,
                Ini::parse(record).to_text()};
    }
    bool operator==(const Played&) const = default;
};

using Files = std::map<std::string, std::string, std::less<>>;

class DamagedPlaythroughLong : public FrontendFixture {
public:
    struct Tally {
        int refused = 0, told = 0, whole = 0, changed = 0;
        std::vector<std::string> wrong;
    };

    /// A stage's files, as they are on disk.
    static std::optional<Files> stage(std::string_view name) {
        const std::filesystem::path folder = playthrough_folder() / name;
        if (!std::filesystem::is_directory(folder)) return std::nullopt;
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".sav") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
        return files;
    }

    void use(const Files& files) {
        disk.saved.clear();
        for (const auto& [name, text] : files) put_file(name, text);
    }

    /// The files of the slot as the game leaves them after it has played on from them.
    Files slot_files() const {
        Files files(disk.saved.begin(), disk.saved.end());
        files.erase(std::string(WORLD_WORKING_FILE));
        return files;
    }

    /// Whether the game that the files hold may load with a word, as it does from the note of a save cut short.
    bool newer_with_a_word = false;

    /// Loads the damaged files. `newer` is the game they hold, and `older` one that may stand in for it with a word.
    void judge(Tally& tally, const std::string& kind, const Files& damaged, const Played& newer,
               const std::optional<Played>& older = std::nullopt) {
        use(damaged);
        platform.messages.clear();
        const bool loaded = restart_and_load();
        const Played played = Played::now();
        const bool untouched = slot_files() == damaged;
        if (!loaded && untouched && platform.messages.size() == 1) {
            ++tally.refused;
        } else if (loaded && untouched && platform.messages.empty() && played == newer) {
            ++tally.whole;
        } else if (loaded && untouched && platform.messages.size() == 1 &&
                   (older ? played == *older : newer_with_a_word && played == newer)) {
            ++tally.told;
        } else if (older && loaded && untouched && platform.messages.empty() && played.quest == newer.quest &&
                   played.record == newer.record) {
            // The newer game, where a digit became another: nothing in a slot file tells that from an edit.
            ++tally.changed;
        } else {
            tally.wrong.push_back(kind);
        }
    }

    /// Every `stride`th byte of the range in turn, each with another of its bits flipped, and the file cut short at a
    /// number of places, or missing.
    void damage_all(Tally& tally, const Files& sound, const std::string& file, std::size_t from, std::size_t to,
                    std::size_t stride, const Played& newer, const std::optional<Played>& older = std::nullopt) {
        for (std::size_t at = from; at < to; at += stride) {
            Files damaged = sound;
            damaged[file][at] = static_cast<char>(damaged[file][at] ^ (1 << at % 8));
            judge(tally, fmt::format("{} byte {} bit {}", file, at, at % 8), damaged, newer, older);
        }
        constexpr int CUTS = 16;
        for (int cut = 0; cut < CUTS; ++cut) {
            Files damaged = sound;
            damaged[file].resize(sound.at(file).size() * cut / CUTS);
            judge(tally, fmt::format("{} cut at {}/{}", file, cut, CUTS), damaged, newer, older);
        }
        Files missing = sound;
        missing.erase(file);
        // A full save deletes the twin, so the older game is what its absence leaves.
        const bool twin = file == game_file(0, SaveKind::AUTO);
        judge(tally, file + " missing", missing, twin ? *older : newer, twin ? std::nullopt : older);
    }

    /// Every bit of every byte of each line from `from` on that starts with one of `keys`, in turn.
    void damage_lines(Tally& tally, const Files& sound, const std::string& file, std::size_t from,
                      std::initializer_list<std::string_view> keys, const Played& newer,
                      const std::optional<Played>& older = std::nullopt) {
        const std::string& text = sound.at(file);
        for (std::size_t line = from; line < text.size(); line = text.find('\n', line) + 1) {
            const std::string_view key = std::string_view(text).substr(line);
            if (std::ranges::none_of(keys, [&](std::string_view wanted) { return key.starts_with(wanted); })) continue;
            for (std::size_t at = line; at <= text.find('\n', line); ++at) {
                for (int bit = 0; bit < 8; ++bit) {
                    Files damaged = sound;
                    damaged[file][at] = static_cast<char>(text[at] ^ (1 << bit));
                    judge(tally, fmt::format("{} byte {} bit {}", file, at, bit), damaged, newer, older);
                }
            }
        }
    }

    static void report(std::string_view what, const Tally& tally) {
        std::cout << fmt::format("{}: {} refused, {} with a word, {} whole, {} with a value changed, {} wrong\n", what,
                                 tally.refused, tally.told, tally.whole, tally.changed, tally.wrong.size());
        for (std::size_t i = 0; i < std::min<std::size_t>(tally.wrong.size(), 20); ++i) {
            std::cout << "  wrong: " << tally.wrong[i] << '\n';
        }
    }

    /// The stage's game, saved again by this build, and what loading it gives.
    std::optional<std::pair<Files, Played>> saved_again(std::string_view name, const std::function<void()>& play) {
        const std::optional<Files> files = stage(name);
        if (!files) return std::nullopt;
        use(*files);
        EXPECT_TRUE(restart_and_load()) << name;
        play();
        const Files saved = slot_files();
        use(saved);
        EXPECT_TRUE(restart_and_load());
        return std::pair{saved, Played::now()};
    }
};

/// Records are long, and alike from row to row.
constexpr std::size_t RECORD_STRIDE = 3;

std::size_t section_start(const std::string& text, std::string_view section) {
    return text.find(fmt::format("[{}]", section));
}

TEST_F(DamagedPlaythroughLong, ThePickupRecordIsRefusedOrLoadsWhole) {
    const auto saved = saved_again("stage-40", [] { ASSERT_TRUE(save()); });
    if (!saved) GTEST_SKIP() << "no playthrough in " << playthrough_folder();
    const auto& [files, played] = *saved;
    Tally tally;
    damage_all(tally, files, "world_save.sav", 0, files.at("world_save.sav").size(), RECORD_STRIDE, played);
    report("the pick-up record of stage 40", tally);
    EXPECT_TRUE(tally.wrong.empty());
}

TEST_F(DamagedPlaythroughLong, TheLedgerIsRefusedOrLoadsWhole) {
    const auto saved = saved_again("stage-40", [] {
        game.obc_used_codes = {"0123456789", "abcdef0123", "5a5a5a5a5a"};
        ASSERT_TRUE(save());
    });
    if (!saved) GTEST_SKIP() << "no playthrough in " << playthrough_folder();
    const auto& [files, played] = *saved;
    Tally tally;
    // Each line of the ledger, wherever the writer put it in the section.
    damage_lines(tally, files, "save.sav", section_start(files.at("save.sav"), "OBC"), {"Ledger", "Used"}, played);
    report("the ledger of stage 40", tally);
    EXPECT_TRUE(tally.wrong.empty());
}

TEST_F(DamagedPlaythroughLong, ANewerTwinLoadsWholeOrGivesWayWithAWord) {
    const auto saved = saved_again("stage-20", [&] {
        game.AUTOSAVE = true;
        ASSERT_TRUE(save());
        game.moni = 22222;
        game.gametime += 600;
        game.quest[QUEST_COUNT - 1] = 4242;
        const std::string record = *read_file(world_save_file(0));
        put_file(std::string(WORLD_WORKING_FILE), replaced(record, "Availability=\"1\"", "Availability=\"0\""));
        autosave();
        ASSERT_TRUE(file_exists(world_autosave_file(0)));
    });
    if (!saved) GTEST_SKIP() << "no playthrough in " << playthrough_folder();
    const auto& [files, newer] = *saved;
    ASSERT_EQ(newer.money, 22222);
    use(files);
    disk.saved.erase(game_file(0, SaveKind::AUTO));
    ASSERT_TRUE(restart_and_load());
    const Played older = Played::now();

    const std::string& twin = files.at("save_autosave.sav");
    Tally tally;
    damage_all(tally, files, "save_autosave.sav", section_start(twin, "Player"), section_start(twin, "Quest"), 1, newer,
               older);
    report("the twin's player section at stage 20", tally);
    EXPECT_TRUE(tally.wrong.empty());

    // What says which game is the newer, to the last bit.
    Tally time_tally;
    damage_lines(time_tally, files, "save_autosave.sav", section_start(twin, "Player"), {"Time="}, newer, older);
    report("the twin's play time at stage 20", time_tally);
    EXPECT_TRUE(time_tally.wrong.empty());

    Tally record_tally;
    damage_all(record_tally, files, "world_save_autosave.sav", 0, files.at("world_save_autosave.sav").size(),
               RECORD_STRIDE, newer, older);
    report("the twin's pick-up record at stage 20", record_tally);
    EXPECT_TRUE(record_tally.wrong.empty());
}

TEST_F(DamagedPlaythroughLong, ASaveCutShortIsRefusedOrLoadsWholeWhateverItsNoteHolds) {
    const auto saved = saved_again("stage-40", [&] {
        game.moni += 1;
        const std::string record = *read_file(WORLD_WORKING_FILE);
        const std::size_t available = record.find("Availability=\"1\"");
        ASSERT_NE(available, record.npos);
        put_file(std::string(WORLD_WORKING_FILE), std::string(record).replace(available, 16, "Availability=\"0\""));
        // The settings, the note and the slot file are written, and the world save is not.
        disk.recovers = false;
        disk.changes_left = 3;
        ASSERT_TRUE(save());
        disk.changes_left.reset();
        ASSERT_TRUE(file_exists(pending_file(0)));
    });
    if (!saved) GTEST_SKIP() << "no playthrough in " << playthrough_folder();
    const auto& [files, newer] = *saved;
    newer_with_a_word = true;
    Tally tally;
    damage_all(tally, files, pending_file(0), 0, files.at(pending_file(0)).size(), RECORD_STRIDE, newer);
    report("the note of a save cut short at stage 40", tally);
    EXPECT_TRUE(tally.wrong.empty());
}

}  // namespace
}  // namespace vorlani
