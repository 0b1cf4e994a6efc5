/*
 * Cuts saving, deleting and loading short at one disk change after another, and checks that a
 * restart finds a whole game with its own pick-ups. play_until writes the same number into the
 * money and into the registry, so a mixed pair shows at once. at_every_fault prepares a new disk
 * for each run, sets the point of failure and calls the check, which usually ends in
 * money_after_restart.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "foundation/localization.h"
#include "frontend/frontend_fixture.h"
#include "overworld/pickup_registry.h"

namespace vorlani {
namespace {

/// The money stands for the game, and the registry names the money it belongs with.
class PowerCut : public FrontendFixture {
public:
    static std::string registry_for(int money) { return fmt::format("[rm_caves]\n0 X={}\n", money); }

    void play_until(int money, int seconds) {
        game.moni = money;
        game.gametime = seconds;
        put_file(std::string(WORLD_WORKING_FILE), registry_for(money));
    }

    /// The game that a restart brings back, which must come with its own pick-ups.
    int money_after_restart() {
        // The disk must work again before the restart, since the load has to write the working
        // registry that is compared below.
        disk.changes_left.reset();
        EXPECT_TRUE(restart_and_load());
        load_world();
        // If the new game, 2, came back with the old pick-ups, the file would hold X=1 where X=2
        // is expected.
        EXPECT_EQ(read_file(WORLD_WORKING_FILE), registry_for(game.moni));
        return game.moni;
    }

    /// Runs `check` with the first change to the disk failing, then the second, and so on until none does.
    void at_every_fault(const std::function<void()>& prepare, const std::function<void()>& check) {
        // Must be at least the number of changes in the longest operation under test. The save
        // test proves that it is enough, since its last run has to end with the new game.
        constexpr int MOST_CHANGES = 12;
        for (const bool recovers : {false, true}) {
            for (int changes = 0; changes <= MOST_CHANGES; ++changes) {
                SCOPED_TRACE(fmt::format("{} after {} changes", recovers ? "one failure" : "power cut", changes));
                // The limit left by the last run is lifted first, so that the preparation can
                // write freely. Messages are cleared after it, because a history may cause some of
                // its own.
                disk.changes_left.reset();
                disk.saved.clear();
                restart_in(rm_houses);
                prepare();
                platform.messages.clear();
                disk.recovers = recovers;
                disk.changes_left = changes;
                check();
            }
        }
    }
};

// OTHER marks a game that must not come back in any run.
constexpr int OLD = 1, NEW = 2, OTHER = 3;

TEST_F(PowerCut, ASaveLeavesTheOldGameOrTheNewEachWithItsOwnPickups) {
    // Each history ends with OLD as the game that a load would bring back. In the last one the
    // twin of OTHER has a time of 900, later than both OLD at 20 and NEW at 30, so a choice by
    // time alone would wrongly take it.
    const std::pair<const char*, std::function<void()>> histories[] = {
        {"a full save",
         [&] {
             play_until(OLD, 10);
             save();
         }},
        {"an autosave",
         [&] {
             play_until(OTHER, 10);
             save();
             play_until(OLD, 20);
             autosave();
         }},
        {"a world twin of an abandoned run",
         [&] {
             play_until(OLD, 10);
             save();
             put_file(world_autosave_file(0), registry_for(OTHER));
         }},
        {"a save that was itself cut short",
         [&] {
             play_until(OTHER, 10);
             save();
             play_until(OTHER, 900);
             autosave();
             play_until(OLD, 20);
             disk.recovers = false;
             disk.changes_left = 3;
             ASSERT_TRUE(save());
             ASSERT_TRUE(file_exists(pending_file(0)));
             disk.changes_left.reset();
         }},
    };
    for (const auto& [name, history] : histories) {
        for (const bool full : {true, false}) {
            SCOPED_TRACE(fmt::format("{} after {}", full ? "save" : "autosave", name));
            int last_loaded = OLD;
            const auto prepare = [&, history = history] {
                history();
                play_until(NEW, 30);
            };
            at_every_fault(prepare, [&] {
                // A full save tells its result by its return value, which the next line holds
                // against the messages. An autosave is judged by its messages alone.
                const bool reported = full ? save() : (autosave(), platform.messages.empty());
                EXPECT_EQ(platform.messages.empty(), reported);
                last_loaded = money_after_restart();
                EXPECT_EQ(last_loaded, reported ? NEW : OLD);
            });
            EXPECT_EQ(last_loaded, NEW);
        }
    }
}

TEST_F(PowerCut, ADeletedSlotIsWholeEitherInPlaceOrInItsBackup) {
    const auto prepare = [&] {
        play_until(OLD, 10);
        save();
    };
    // Whatever the fault, the slot is either still filled or can be rebuilt from the two backup
    // files. at throws if a deletion was reported without a backup.
    at_every_fault(prepare, [&] {
        const bool deleted = delete_slot_with_backup(0);
        ASSERT_EQ(slot_filled(0), !deleted);
        if (deleted) {
            disk.saved[game_file(0)] = disk.saved.at("save_backup.sav");
            disk.saved[world_save_file(0)] = disk.saved.at("world_save_backup.sav");
        }
        EXPECT_EQ(money_after_restart(), OLD);
    });
}

TEST_F(PowerCut, AnAutosaveWithNoRegistryDropsTheWorldTwinOfAnEarlierRun) {
    save();
    // Stands for what an earlier run left behind. The autosave has no registry to write over it,
    // so it must delete the file, or the load would bring pick-ups of another game.
    put_file(world_autosave_file(0), registry_for(OTHER));
    game.gametime = 5;
    autosave();
    ASSERT_TRUE(restart_and_load());
    EXPECT_EQ(game.gametime, 5);
    EXPECT_FALSE(file_exists(WORLD_WORKING_FILE));
}

TEST_F(PowerCut, ALoadThatCannotWriteItsPickupsSaysSoAsForASave) {
    play_until(OLD, 10);
    save();
    play_until(NEW, 20);
    autosave();
    restart_in(rm_houses);
    platform.messages.clear();
    // No change to the disk succeeds, so the working registry cannot be written. The load still
    // goes through with the newer game, and the player is told once.
    disk.changes_left = 0;
    ASSERT_TRUE(load());
    EXPECT_EQ(game.moni, NEW);
    EXPECT_THAT(platform.messages, testing::ElementsAre(ui_text(UI_SAVE_FAILED)));
}

}  // namespace
}  // namespace vorlani
