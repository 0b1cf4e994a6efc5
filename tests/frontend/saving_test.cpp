#include <gmock/gmock.h>

#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "frontend/frontend_fixture.h"
#include "frontend/save_indicator.h"
#include "frontend/trading.h"
#include "overworld/camera.h"
#include "overworld/creatures.h"

namespace vorlani {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Saving = FrontendFixture;

/// Every value differs from its start value.
constexpr const char* HAND_WRITTEN = R"([Player]
X=2704.000000
Y = 3392
NX=16
NY=32
Story=4
Money=1.5e3
Badges=9
Player=8
Temp Player=16
Time=7200
Palette=26
Worldbattle=1
Starter=2
Follower=10
Worldmap=0
Surfing=1
Autosave=0
Area=12
Night Time=0.25
Battle BG=7
Piano=1
Camera=1
Battle Toggle=1
Soultie=143
Soultie Pal=16
Party UI=7
Beat Game=1
PG Banner=1
Alt Region=1
HD Font=1
Orbs on=0
Hovercraft=1
Submarine=1
Game Mode=1
Game Over=1
Game Difficulty=0
Capped Mons=1
Move Delay=7
MovePredict=1
Partner Block=1
Code Arena=21
Code Trainer=74
Code Music=3
Hardmode=0
RM=rm_caves
NR="rm_worldmap"
Name="まいこ"
[Quest]
_0=21
[Trainers]
_199=-1
[Characters]
_98=3
[Mon0]
Mon_stat0=117
Mon_stat1=120
Mon_stat3=12.5
Mon_stat10=143
Mon_stat29=-1
Mon_stat31=-5
[Mon1]
Mon_stat0=-1
Mon_stat1=-1
Mon_stat29=-1
[inv0]
Inv98="21"
[inv1]
Inv98=4
[Cap_Data]
5=2
6=0
[OBC]
UsedCount=1
Used0=abcdef0123
TutorialsSeen=5
SaveUID=00123456
CopsPending=1
)";

TEST_F(Saving, AFileWrittenByHandLoadsAndKeepsItsValuesThroughASave) {
    put_file("save2.sav", HAND_WRITTEN);
    ASSERT_TRUE(restart_and_load(2));
    EXPECT_EQ(game.curr_rm, rm_caves);
    EXPECT_EQ((Point{game.start_x, game.start_y}), (Point{2704, 3392}));
    EXPECT_EQ(game.moni, 1500);
    EXPECT_TRUE(sound_state.PIANO && text_state.hd_font);
    EXPECT_EQ(game.CONTACT, 1);
    EXPECT_EQ(Ini::load("save2.sav").number("Player", "Contact", 0), 1);
    EXPECT_EQ(game.inv[0], bag_slot{});
    EXPECT_EQ(inv_count(21), 4);
    EXPECT_EQ(game.capture_data[5], CAPTURE_CAUGHT);
    EXPECT_EQ(game.capture_data[117], CAPTURE_CAUGHT);
    EXPECT_TRUE(game.obc_used_codes.empty()) << "a ledger without its mark is not read";
    const monster_record& lead = game.monsters[0];
    EXPECT_EQ(lead.form_offset, -5);
    EXPECT_EQ(lead.nickname, "");
    EXPECT_EQ(lead.first_owner, "まいこ");
    EXPECT_FALSE(lead.moves[0].empty());
    EXPECT_EQ(game.monsters[1], monster_record{});

    game.save_num = 3;
    ASSERT_TRUE(save());
    const Ini given = Ini::parse(HAND_WRITTEN), written = Ini::load("save3.sav");
    for (const char* section : {"Player", "Quest", "Trainers", "Characters"}) {
        for (const std::string& key : given.keys(section)) {
            EXPECT_EQ(written.number(section, key, 0.5), given.number(section, key, 0.5)) << key;
        }
    }
    EXPECT_EQ(written.text("Player", "NR"), "rm_worldmap");
    EXPECT_EQ(written.text("OBC", "SaveUID"), "00123456");
}

TEST_F(Saving, AFullCollectionAndATradeUnderWayComeBackEqual) {
    for (int row = 0; row < MONSTER_ROWS; ++row) ADD_PLAYER_MONSTER(row % monster_count, 1 + row % MAX_ITEM_LEVEL);
    game.monsters[2].nickname = " \"007\" ";
    game.monsters[2].hp = 1.0 / 3;
    game.flight_mon = game.monsters[9];
    game.obc_used_codes = {"0000000001", "1e10000000"};
    put_file("save.sav", "[Notes]\nKeep=me\n");
    ASSERT_TRUE(OBC_SEND_MONSTER(1).ok);
    const GameState before = game;
    const std::string first_text = disk.saved.at("save.sav");

    ASSERT_TRUE(restart_and_load());
    EXPECT_TRUE(game.monsters == before.monsters);
    EXPECT_EQ(game.flight_mon, before.flight_mon);
    EXPECT_EQ(game.obc_outbox, before.obc_outbox);
    EXPECT_EQ(game.obc_outbox_code, before.obc_outbox_code);
    EXPECT_EQ(game.obc_used_codes, before.obc_used_codes);
    ASSERT_TRUE(save());
    EXPECT_TRUE(disk.saved.at("save.sav") == first_text);
    EXPECT_EQ(Ini::load("save.sav").text("Notes", "Keep"), "me");
}

TEST_F(Saving, OptionsOutOfRangeTakeTheirDefaults) {
    put_file("save.sav",
             "[Player]\nPlayer=9\nParty UI=-1\nMove Delay=1e30\nGame Difficulty=hard\nSoultie=144\nX=nan\n"
             "NR=rm_nowhere\nNX=999\n[OBC]\nLedgerV2=1\nUsedCount=2000000000\n");
    ASSERT_TRUE(restart_and_load());
    const GameState start;
    EXPECT_EQ(game.playable_character, start.playable_character);
    EXPECT_EQ(game.menu_theme, start.menu_theme);
    EXPECT_EQ(game.move_delay, start.move_delay);
    EXPECT_EQ(game.game_difficulty, start.game_difficulty);
    EXPECT_EQ(game.soul_bind, NONE);
    EXPECT_EQ(game.start_x, 144);
    EXPECT_EQ(game.nurse_room, start.nurse_room);
    EXPECT_EQ(game.nurse_x, start.nurse_x);
    EXPECT_LE(game.obc_used_codes.size(), 2u);
}

TEST_F(Saving, ABadCreatureItemOrRoomRefusesTheLoadAndChangesNothing) {
    for (const char* damage : {
             "RM=rm_nowhere",
             "RM=rm_battle",
             "[Mon365]\nMon_stat0=144\nMon_stat1=5",
             "[Mon0]\nMon_stat0=fox\nMon_stat1=5",
             "[Mon0]\nMon_stat0=9\nMon_stat1=5\nMon_stat31=6",
             "[Mon0]\nMon_stat0=9\nMon_stat1=5\nMon_stat18=17",
             "[FMon]\nFMon_stat0=9\nFMon_stat1=0",
             "[OBC]\nOutbox0=-2",
             "[inv0]\nInv3=69",
         }) {
        SCOPED_TRACE(damage);
        put_file("save.sav", std::string("[Player]\nMoney=7\nPiano=1\n") + damage);
        const auto files = disk.saved;
        platform.messages.clear();
        EXPECT_FALSE(restart_and_load());
        EXPECT_THAT(platform.messages, ElementsAre(HasSubstr("save.sav")));
        EXPECT_EQ(game.moni, GameState{}.moni);
        EXPECT_FALSE(sound_state.PIANO);
        EXPECT_TRUE(disk.saved == files);
    }
}

TEST_F(Saving, TheTwinLoadsOnlyWhenItIsNewerAndTheSlotHasAutosaveOn) {
    const struct {
        const char* slot_keys;
        bool twin_loads;
    } cases[] = {{"Autosave=1\nTime=9", true}, {"Autosave=1\nTime=10", false}, {"Autosave=0", false}, {"", false}};
    put_file("save_autosave1.sav", "[Player]\nTime=10\nMoney=7\n");
    put_file("world_save_autosave1.sav", "[rm_caves]\n");
    for (const auto& [slot_keys, twin_loads] : cases) {
        put_file("save1.sav", std::string("[Player]\n") + slot_keys);
        ASSERT_TRUE(restart_and_load(1));
        EXPECT_EQ(game.moni == 7, twin_loads) << slot_keys;
        EXPECT_EQ(file_exists(WORLD_WORKING_FILE), twin_loads) << slot_keys;
    }
}

TEST_F(Saving, EachKindOfSaveLeavesItsOwnFiles) {
    const auto slot_files = [&] {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : disk.saved) {
            if (name.ends_with("1.sav")) names.push_back(name);
        }
        return names;
    };
    game.save_num = 1;
    autosave();
    EXPECT_THAT(slot_files(), ElementsAre("save1.sav")) << "a twin alone could not be loaded";
    put_file(std::string(WORLD_WORKING_FILE), "[rm_caves]\n");
    autosave();
    EXPECT_THAT(slot_files(), ElementsAre("save1.sav", "save_autosave1.sav", "world_save_autosave1.sav"));
    game.AUTOSAVE = false;
    autosave();
    EXPECT_THAT(slot_files(), ElementsAre("save1.sav", "world_save_autosave1.sav"));

    MonsterPuzzle& pedestal = create<MonsterPuzzle>(0, 0);
    pedestal.this_mon.species = 3;
    EXPECT_FALSE(save());
    EXPECT_THAT(slot_files(), ElementsAre("save1.sav", "world_save_autosave1.sav"));
    pedestal.this_mon = {};
    autosave();
    EXPECT_THAT(slot_files(), ElementsAre("save1.sav", "world_save1.sav"));
}

TEST_F(Saving, OneIndicatorShowsAndOnlyForASaveThatWorked) {
    create<Camera>(128, 72);
    autosave_quietly();
    disk.changes_left = 0;
    EXPECT_FALSE(save());
    EXPECT_FALSE(exists<AutoSave>());

    disk.changes_left.reset();
    save();
    autosave();
    EXPECT_EQ(all<AutoSave>().size(), 1u);
    game.pause = PAUSE_DEVICE;
    step(200);
    EXPECT_TRUE(exists<AutoSave>());
    game.pause = PAUSE_NONE;
    EXPECT_TRUE(step_until([] { return !exists<AutoSave>(); }, 200));
}

}  // namespace
}  // namespace vorlani
