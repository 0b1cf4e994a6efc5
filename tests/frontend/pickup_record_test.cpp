/*
 * Checks that a slot and its record of taken pick-ups come back as one game, or that the player is
 * told why not. Tests set the money and the working record with play_until, save or autosave, and
 * then damage files directly in disk.saved. After that, load_and_hear restarts, loads slot 0 and
 * hands back the money and the messages. The money shows which game was loaded, and the working
 * record shows whose pick-ups came with it. The later tests cover a save cut short, which leaves a
 * note behind, and slot files that name no record.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "frontend/frontend_fixture.h"
#include "overworld/pickup_registry.h"
#include "support/save_texts.h"

namespace vorlani {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The record of which pick-ups are taken is as much a part of a game as its slot file.
class PickupRecords : public FrontendFixture {
public:
    // A sound record for another room. Put in place of a slot's own record it has nothing wrong in
    // its form, so it is refused only if the load checks that the record belongs to the slot.
    static constexpr std::string_view TAKEN_IN_TOWN = "[rm_worldmap]\n0 Availability=\"0\"\n0 X=\"48\"\n0 Y=\"64\"\n";

    // Adds a minute on each call, so an autosave made after a second call is newer than the full
    // save before it. Without that step the twin would not be chosen over the slot file.
    void play_until(int money, std::string_view record) {
        game.moni = money;
        game.gametime += 60;
        put_file(std::string(WORLD_WORKING_FILE), std::string(record));
    }

    /// Loads slot 0 and says what came of it: the money of the game, or nothing, and what the player was told.
    std::optional<int> load_and_hear(std::vector<std::string>& heard) {
        // A load may write the working record, so it is removed here and again before the
        // comparison below. Left over from play, it could also pass for one that the load had
        // brought back.
        disk.saved.erase(std::string(WORLD_WORKING_FILE));
        platform.messages.clear();
        const auto files = disk.saved;
        const bool loaded = restart_and_load();
        heard = platform.messages;
        auto now = disk.saved;
        now.erase(std::string(WORLD_WORKING_FILE));
        EXPECT_TRUE(now == files) << "loading writes no file of the slot";
        return loaded ? std::optional(game.moni) : std::nullopt;
    }

    /// Ways in which a record goes wrong; nothing stands for a missing one.
    static std::vector<std::pair<std::string, std::optional<std::string>>> damage_to(const std::string& record) {
        return {
            {"missing", std::nullopt},
            {"empty", ""},
            {"zeros", std::string(record.size(), '\0')},
            {"half", record.substr(0, record.size() / 2)},
            {"the last row gone", record.substr(0, record.find("1 Availability"))},
            {"a pick-up back", replaced(record, "Availability=\"0\"", "Availability=\"1\"")},
            {"a digit of a place", replaced(record, "X=\"16\"", "X=\"17\"")},
            {"another game's", std::string(TAKEN_IN_TOWN)},
        };
    }

    // No value removes the file, while an empty string writes a file of no bytes. The tests treat
    // these as two different kinds of damage.
    void put_or_remove(const std::string& file, const std::optional<std::string>& text) {
        if (text) {
            put_file(file, *text);
        } else {
            disk.saved.erase(file);
        }
    }

    // Row 1 is a pick-up that is still there. damage_to cuts its record at "1 Availability", and
    // without such a row find would return npos, substr would copy the whole text, and that case
    // would test an undamaged record.
    static std::string two_rows() {
        return std::string(TAKEN_IN_THE_CAVES) + "1 Availability=\"1\"\n1 X=\"64\"\n1 Y=\"32\"\n";
    }
};

TEST_F(PickupRecords, ADamagedOrMissingRecordRefusesTheSlotAndIsLeftAsItIs) {
    play_until(5, two_rows());
    game.quest[QUEST_MAIN] = 12;
    ASSERT_TRUE(save());
    const std::string record = disk.saved.at("world_save.sav");
    std::vector<std::string> heard;
    ASSERT_EQ(load_and_hear(heard), 5);
    EXPECT_TRUE(heard.empty());

    // Each case writes or removes the whole file again, so no damage carries over to the next one.
    // Some cases, such as the record without its last row, are still well formed and can be told
    // apart only by what the slot expects.
    for (const auto& [kind, damaged] : damage_to(record)) {
        SCOPED_TRACE(kind);
        put_or_remove("world_save.sav", damaged);
        EXPECT_EQ(load_and_hear(heard), std::nullopt);
        EXPECT_THAT(heard, ElementsAre(HasSubstr("world_save.sav")));
        // A refused slot must leave the start values alone. The saved money was 5, so a game
        // applied before its record was checked would show here.
        EXPECT_EQ(game.moni, GameState{}.moni);
    }
}

TEST_F(PickupRecords, ATwinWithADamagedOrMissingRecordGivesWayToTheSlotFileWithOneWord) {
    play_until(5, TAKEN_IN_TOWN);
    ASSERT_TRUE(save());
    play_until(7, two_rows());
    autosave();
    const std::string record = disk.saved.at("world_save_autosave.sav");
    std::vector<std::string> heard;
    ASSERT_EQ(load_and_hear(heard), 7);
    EXPECT_EQ(read_file(WORLD_WORKING_FILE), record);

    // The twin is the newer game, with 7 against 5, yet it is passed over as a whole. Its money
    // must not be paired with the record of the full save, so both the 5 and the town record are
    // checked.
    for (const auto& [kind, damaged] : damage_to(record)) {
        SCOPED_TRACE(kind);
        put_or_remove("world_save_autosave.sav", damaged);
        EXPECT_EQ(load_and_hear(heard), 5);
        EXPECT_THAT(heard, ElementsAre(HasSubstr("world_save_autosave.sav")));
        EXPECT_EQ(read_file(WORLD_WORKING_FILE), std::string(TAKEN_IN_TOWN)) << "the world save's pick-ups";
    }
}

TEST_F(PickupRecords, AnAutosaveThatFoundNoWorkingRecordGoesWithTheWorldSave) {
    play_until(5, TAKEN_IN_TOWN);
    ASSERT_TRUE(save());
    game.moni = 7;
    game.gametime += 60;
    // With no working record the autosave has nothing to store beside the twin. The twin must
    // still load, with its money of 7 and without a message, although it has no record file of its
    // own.
    disk.saved.erase(std::string(WORLD_WORKING_FILE));
    autosave();
    ASSERT_TRUE(file_exists(game_file(0, SaveKind::AUTO)));
    std::vector<std::string> heard;
    EXPECT_EQ(load_and_hear(heard), 7);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(PickupRecords, ASlotSavedBeforeAnyPickupHasNoneAndNeedsNone) {
    // The story has begun, but the slot was saved without a record, so a missing one is no damage.
    // An older slot at a later stage, which cannot say this, is refused in the test of older saves
    // below.
    game.quest[QUEST_MAIN] = 3;
    ASSERT_TRUE(save());
    ASSERT_FALSE(file_exists("world_save.sav"));
    std::vector<std::string> heard;
    EXPECT_EQ(load_and_hear(heard), GameState{}.moni);
    EXPECT_TRUE(heard.empty());

    put_file("world_save.sav", std::string(TAKEN_IN_THE_CAVES));
    EXPECT_EQ(load_and_hear(heard), std::nullopt) << "it would hide pick-ups that this game never took";
    EXPECT_THAT(heard, ElementsAre(HasSubstr("world_save.sav")));
}

TEST_F(PickupRecords, ASaveCutShortAfterItCountedBringsTheRecordOfItsNoteWithAWord) {
    for (const SaveKind kind : {SaveKind::FULL, SaveKind::AUTO}) {
        SCOPED_TRACE(kind == SaveKind::AUTO ? "an autosave" : "a full save");
        // The second pass would otherwise begin with the slot file that the first one left.
        disk.saved.erase(game_file(0));
        game.AUTOSAVE = true;
        play_until(5, TAKEN_IN_TOWN);
        ASSERT_TRUE(save());
        play_until(7, two_rows());
        // The settings, the note and the game's file are written, and its world file is not.
        disk.recovers = false;
        disk.changes_left = 3;
        if (kind == SaveKind::FULL) {
            // The save still reports success although its last write failed. Once the note and the
            // game's file are down the save counts, because a load can finish it from the note.
            ASSERT_TRUE(save());
        } else {
            autosave();
        }
        disk.changes_left.reset();
        ASSERT_TRUE(file_exists(pending_file(0)));

        // An autosave cut short lacks the twin's world file, and a full save lacks the slot's. The
        // array below reads that file before the loop starts to replace it.
        const std::string world = kind == SaveKind::AUTO ? world_autosave_file(0) : world_save_file(0);
        const struct {
            const char* left;
            std::optional<std::string> record;
            bool told;
        } cases[] = {
            {"the last save's", read_file(world), true},
            {"none", std::nullopt, true},
            {"empty", "", true},
            {"the note's own", two_rows(), false},
        };
        // Loading writes no file of the slot, so the note outlives each case and the same 7 comes
        // back every time. The player hears of it unless the world file already equals the note's
        // record.
        for (const auto& [left, record, told] : cases) {
            SCOPED_TRACE(left);
            put_or_remove(world, record);
            std::vector<std::string> heard;
            EXPECT_EQ(load_and_hear(heard), 7);
            EXPECT_EQ(read_file(WORLD_WORKING_FILE), two_rows());
            if (told) {
                EXPECT_THAT(heard, ElementsAre(HasSubstr(world)));
            } else {
                EXPECT_THAT(heard, ElementsAre());
            }
        }

        // The next save puts the note's record in its place, and there is nothing more to say.
        put_or_remove(world, std::nullopt);
        // The load puts the note's record back as the working one, and the full save then stores
        // it. That is why the last check reads the slot's own world file in the autosave pass too.
        std::vector<std::string> heard;
        ASSERT_EQ(load_and_hear(heard), 7);
        ASSERT_TRUE(save());
        EXPECT_EQ(load_and_hear(heard), 7);
        EXPECT_THAT(heard, ElementsAre());
        EXPECT_EQ(read_file(world_save_file(0)), two_rows());
    }
}

/// Saves from before a slot file named its record.
TEST_F(PickupRecords, AnOlderSaveNeedsASoundRecordOnceTheStoryHasBegun) {
    // A missing record is accepted at stage 0 and refused at stage 12. A damaged one is refused
    // even at stage 0, as the zeros show, because a file that is there must be readable.
    const struct {
        const char* kind;
        int stage;
        std::optional<std::string> record;
        bool loads;
    } cases[] = {
        {"a sound record", 12, two_rows(), true},
        {"none before the story", 0, std::nullopt, true},
        {"none later", 12, std::nullopt, false},
        {"empty", 12, "", false},
        {"zeros", 0, std::string(40, '\0'), false},
        {"a row cut short", 12, std::string(TAKEN_IN_THE_CAVES) + "1 Availability=\"1\"\n1 X=\"64\"\n", false},
        {"a row without its number", 12, replaced(two_rows(), "\n1 X", "\n1 x"), false},
        {"neither taken nor there", 12, replaced(two_rows(), "Availability=\"1\"", "Availability=\"2\""), false},
        {"a line of nonsense", 12, two_rows() + "\x7f\x45LF\n", false},
    };
    for (const auto& [kind, stage, record, loads] : cases) {
        SCOPED_TRACE(kind);
        put_file("save.sav", whole_save(fmt::format("[Player]\nMoney=9\n[Quest]\n_0={}\n", stage)));
        put_or_remove("world_save.sav", record);
        std::vector<std::string> heard;
        EXPECT_EQ(load_and_hear(heard), loads ? std::optional(9) : std::nullopt);
        EXPECT_EQ(heard.empty(), loads);
    }

    // The twin is newer, 6 against 5, but has no record of its own, so the slot file loads with 9
    // and a message. Once the twin's record is there, the same files give 11.
    put_file("save.sav", whole_save("[Player]\nMoney=9\nAutosave=1\nTime=5\n[Quest]\n_0=12\n"));
    put_file("save_autosave.sav", whole_save("[Player]\nMoney=11\nTime=6\n[Quest]\n_0=12\n"));
    put_file("world_save.sav", two_rows());
    std::vector<std::string> heard;
    EXPECT_EQ(load_and_hear(heard), 9) << "what the twin took since would be back";
    EXPECT_THAT(heard, ElementsAre(HasSubstr("world_save_autosave.sav")));
    put_file("world_save_autosave.sav", std::string(TAKEN_IN_THE_CAVES));
    EXPECT_EQ(load_and_hear(heard), 11);
}

}  // namespace
}  // namespace vorlani
