/*
 * Checks what a slot file keeps through saving and loading, which faults a load mends, and which
 * make it refuse the file. Most tests put a text into the disk's files, often built by whole_save
 * from a few keys, then restart, load and compare the game, the messages and the files.
 * Out-of-range options and amounts are mended, while missing keys, bad references and damaged text
 * refuse the load and change nothing. The last tests cover the choice between a slot file and its
 * autosave twin, the files that each kind of save leaves, and the indicator.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/moves.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "frontend/frontend_fixture.h"
#include "frontend/save_indicator.h"
#include "frontend/slot_screen.h"
#include "frontend/trading.h"
#include "overworld/camera.h"
#include "overworld/creatures.h"
#include "runtime/utf8.h"
#include "support/save_texts.h"

namespace vorlani {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Saving : public FrontendFixture {
public:
    /// The damaged-file message names the file, and neither the game nor any file changes.
    void expect_refused_untouched(const std::string& text, std::string_view kind) {
        SCOPED_TRACE(kind);
        put_file("save.sav", text);
        // Taken after the damaged text is in place, so that text must also stay as it is. A load
        // that repaired or removed the file would fail the comparison.
        const auto files = disk.saved;
        platform.messages.clear();
        EXPECT_FALSE(restart_and_load());
        EXPECT_THAT(platform.messages, ElementsAre(HasSubstr("save.sav")));
        // Holds the money against the start value. The texts give other amounts, such as 7 or
        // 123450, so a load that set the money before it found the damage shows here.
        EXPECT_EQ(game.moni, GameState{}.moni);
        EXPECT_TRUE(disk.saved == files);
    }
};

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
Mon_stat30=-1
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
    // Contact and the ledger's mark are taken out, as in a file from before they existed. The load
    // must fill in a Contact of 1 and leave the codes listed under OBC unread.
    Ini from_before_contact = Ini::parse(whole_save(HAND_WRITTEN));
    from_before_contact.erase("Player", "Contact");
    from_before_contact.erase("OBC", "LedgerV2");
    put_file("save2.sav", from_before_contact.to_text());
    // A game that far into the story has taken something.
    put_file("world_save2.sav", std::string(TAKEN_IN_THE_CAVES));
    const auto files = disk.saved;
    ASSERT_TRUE(restart_and_load(2));
    EXPECT_TRUE(disk.saved == files) << "loading writes nothing";
    EXPECT_EQ(game.curr_rm, rm_caves);
    EXPECT_EQ((Point{game.start_x, game.start_y}), (Point{2704, 3392}));
    EXPECT_EQ(game.moni, 1500);
    EXPECT_TRUE(sound_state.PIANO && text_state.hd_font);
    EXPECT_EQ(game.CONTACT, 1);
    EXPECT_EQ(game.inv[0], GameState{}.inv[0]);
    // An item and its count are in two sections under the same key: 21 in inv0 and 4 in inv1, both
    // at Inv98.
    EXPECT_EQ(inv_count(21), 4);
    EXPECT_EQ(game.capture_data[5], CAPTURE_CAUGHT);
    // HAND_WRITTEN has no Cap_Data line for 117, but the creature in row 0 has that number, and a
    // creature that the player holds counts as caught.
    EXPECT_EQ(game.capture_data[117], CAPTURE_CAUGHT);
    EXPECT_TRUE(game.obc_used_codes.empty()) << "a ledger without its mark is not read";
    const monster_record& lead = game.monsters[0];
    EXPECT_EQ(lead.form_offset, -5);
    // A -1 in the name fields means that no text was stored. The nickname comes back empty, and
    // the first owner becomes the player's own name.
    EXPECT_EQ(lead.nickname, "");
    EXPECT_EQ(lead.first_owner, "まいこ");
    EXPECT_FALSE(lead.moves[0].empty());
    EXPECT_EQ(game.monsters[1], monster_record{});

    // Saving into another slot leaves the file that was read alone, so everything found in
    // save3.sav was written from the loaded game.
    game.save_num = 3;
    ASSERT_TRUE(save());
    const Ini given = Ini::parse(HAND_WRITTEN), written = Ini::load("save3.sav");
    for (const char* section : {"Player", "Quest", "Trainers", "Characters"}) {
        for (const std::string& key : given.keys(section)) {
            // The default of 0.5 occurs nowhere as a value in these sections, so a number that the
            // save dropped reads as 0.5 and differs. Texts read as 0.5 on both sides and prove
            // nothing here, which is why NR is compared as text below.
            EXPECT_EQ(written.number(section, key, 0.5), given.number(section, key, 0.5)) << key;
        }
    }
    EXPECT_EQ(written.number("Player", "Contact", 0), 1);
    EXPECT_EQ(written.text("Player", "NR"), "rm_worldmap");
    // Compared as text because a number would lose the two leading zeros.
    EXPECT_EQ(written.text("OBC", "SaveUID"), "00123456");
}

TEST_F(Saving, AFullCollectionAndATradeUnderWayComeBackEqual) {
    // Fills every row, with numbers and levels that start again from the beginning when they reach
    // their limits.
    for (int row = 0; row < MONSTER_ROWS; ++row) ADD_PLAYER_MONSTER(row % monster_count, 1 + row % MAX_ITEM_LEVEL);
    // The spaces and quotes belong to the name and must survive the quoting of the file. The third
    // of a health point below needs its full precision to compare equal.
    game.monsters[2].nickname = " \"007\" ";
    game.monsters[2].hp = 1.0 / 3;
    // Only a row emptied by early saves, which also left -1 in a field that means nothing, loses such a name.
    game.monsters[3].nickname = "-1";
    game.flight_mon = game.monsters[9];
    // Both codes look like numbers. Read as such, the first would lose its zeros and the second
    // would be far too large for a double.
    game.obc_used_codes = {"0000000001", "1e10000000"};
    // Sending also saves the game, so the copy taken next is what the file holds, and save.sav
    // exists for the line after it.
    ASSERT_TRUE(OBC_SEND_MONSTER(1).ok);
    const GameState before = game;
    // A section that the game does not know must stay in place through a load and a save.
    disk.saved.at("save.sav") += "[Notes]\nKeep=\"me\"\n";
    const std::string first_text = disk.saved.at("save.sav");

    ASSERT_TRUE(restart_and_load());
    EXPECT_TRUE(game.monsters == before.monsters);
    EXPECT_EQ(game.flight_mon, before.flight_mon);
    EXPECT_EQ(game.obc_outbox, before.obc_outbox);
    EXPECT_EQ(game.obc_outbox_code, before.obc_outbox_code);
    EXPECT_EQ(game.obc_used_codes, before.obc_used_codes);
    ASSERT_TRUE(save());
    // The whole text must match, so a value that is rounded or written in another form on its way
    // through fails even if it loads as equal.
    EXPECT_TRUE(disk.saved.at("save.sav") == first_text);
    EXPECT_EQ(Ini::load("save.sav").text("Notes", "Keep"), "me");
}

// A wrong option is no reason to refuse a game, so the load succeeds and each such field falls
// back on its own. Soultie=144 is one above the 143 that HAND_WRITTEN uses, and it reads as none.
TEST_F(Saving, OptionsOutOfRangeTakeTheirDefaults) {
    put_file("save.sav",
             whole_save("[Player]\nPlayer=9\nParty UI=-1\nMove Delay=1e30\nGame Difficulty=hard\nSoultie=144\n"
                        "NR=rm_nowhere\nNX=999\nBattle BG=1e9\nArea=112\n"));
    ASSERT_TRUE(restart_and_load());
    const GameState start;
    EXPECT_EQ(game.playable_character, start.playable_character);
    EXPECT_EQ(game.menu_theme, start.menu_theme);
    EXPECT_EQ(game.move_delay, start.move_delay);
    EXPECT_EQ(game.game_difficulty, start.game_difficulty);
    EXPECT_EQ(game.soul_bind, NONE);
    EXPECT_EQ(game.nurse_room, start.nurse_room);
    EXPECT_EQ(game.nurse_x, start.nurse_x);
    EXPECT_EQ(game.battle_background, start.battle_background);
    EXPECT_EQ(game.area, start.area);
}

TEST_F(Saving, NumbersOutOfRangeTakeTheNearestInRange) {
    // Writes the same move into Mon_stat10 and the keys after it, one for each move slot. The uses
    // left for those slots start at Mon_stat14.
    const auto moves_of = [](int move) {
        std::string keys;
        for (int slot = 0; slot < MOVE_SLOTS; ++slot) keys += fmt::format("Mon_stat{}={}\n", 10 + slot, move);
        return keys;
    };
    put_file("save.sav",
             whole_save("[Player]\nMoney=-1\n[Mon0]\nMon_stat0=9\nMon_stat1=5\nMon_stat2=1e8\nMon_stat3=1e8\n" +
                        moves_of(0) +
                        "Mon_stat14=1e8\nMon_stat15=-1e8\nMon_stat16=-1\nMon_stat17=3\n"
                        "[Mon1]\nMon_stat0=9\nMon_stat1=1\nMon_stat2=-5\nMon_stat3=-2\n" +
                        moves_of(1) + "[inv0]\nInv0=1\nInv1=2\nInv2=3\n[inv1]\nInv0=-1\nInv1=0\nInv2=99999\n"));
    ASSERT_TRUE(restart_and_load());
    EXPECT_EQ(game.moni, 0);
    const monster_record &high = game.monsters[0], &low = game.monsters[1];
    // At level 5 the experience stops one short of what exp_needed(5) gives, so a huge value
    // cannot carry the creature past the level that the file states.
    EXPECT_EQ(high.experience, exp_needed(5) - 1);
    EXPECT_EQ(high.hp, max_hp(high));
    // The four uses were 1e8, -1e8, -1 and 3. The first is cut to the full uses of move 0, the
    // negative ones become 0, and 3 is in range and stays.
    EXPECT_THAT(high.moves, ElementsAre(MoveSlot{0, movedex[0].uses}, MoveSlot{0, 0}, MoveSlot{0, 0}, MoveSlot{0, 3}));
    EXPECT_EQ(low.experience, 0);
    EXPECT_EQ(low.hp, 0);
    // The counts are -1, 0 and 99999. The first two slots are emptied instead of being raised to
    // one item, and the third is cut to the largest count.
    EXPECT_THAT((std::array{game.inv[0], game.inv[1]}), ElementsAre(bag_slot{}, bag_slot{})) << "no free items";
    EXPECT_EQ(game.inv[2].count, MAX_ITEM_COUNT);

    put_file("save.sav", whole_save("[Player]\nMoney=1e12\n"));
    ASSERT_TRUE(restart_and_load());
    EXPECT_EQ(game.moni, MONEY_CAP);
}

// Unlike an amount, a reference to a creature, item or room has no nearest value that would be
// right, so the whole file is refused.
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
             "[OBC]\nLedgerV2=1\nUsedCount=2",
             "[OBC]\nOutbox0=5",
         }) {
        // The good keys for money and piano stand before the damage. Values applied while the file
        // is still being read would therefore show in the game after the refusal.
        expect_refused_untouched(whole_save(std::string("[Player]\nMoney=7\nPiano=1\n") + damage), damage);
        // The piano setting is kept outside the game state, so the check of the money does not
        // cover it.
        EXPECT_FALSE(sound_state.PIANO) << damage;
    }
}

// Encodes a text as UTF-16 behind a byte-order mark, in either byte order, the way some editors
// store files.
std::string in_utf16(std::string_view text, bool little_end) {
    std::string bytes = little_end ? "\xFF\xFE" : "\xFE\xFF";
    const auto put = [&](char32_t unit) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += little_end ? std::string{low, high} : std::string{high, low};
    };
    for (char32_t code : to_code_points(text)) {
        if (code < 0x10000) {
            put(code);
        } else {
            // Code points from 0x10000 need a surrogate pair. For 0x1F600 the rest is 0xF600: its
            // upper bits, 0x3D, give 0xD83D, and its lower ten, 0x200, give 0xDE00.
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

class DamagedSaves : public Saving {
public:
    /// Every part of the file holds something of this game.
    std::string played_save() {
        // The damage cases below look for these values in the saved text, such as the level 22,
        // the money 123450, the story stage 19 and the two codes. A change here has to be made
        // there as well.
        ADD_PLAYER_MONSTER(13, 22);
        ADD_PLAYER_MONSTER(140, 101);
        // Puts a creature into a storage row as well, so that the file holds more than the party.
        game.monsters[storage_row(1, 0, 4)] = game.monsters[0];
        game.monsters[1].nickname = "ポチ";
        inv_giveitem(ITEM_LIGHT_BERRY, 7);
        game.moni = 123'450;
        game.quest[QUEST_MAIN] = 19;
        game.characters[CHARACTER_COUNT - 1] = 2;
        game.obc_used_codes = {"0123456789", "abcdef0123"};
        EXPECT_TRUE(save());
        return disk.saved.at("save.sav");
    }
};

TEST_F(DamagedSaves, AFileThatLacksAnyKeyIsRefused) {
    const std::pair<const char*, const char*> lost_keys[] = {
        {"Player", "Money"},    {"Player", "Name"},    {"Player", "RM"},      {"Quest", "_98"},
        {"Trainers", "_0"},     {"Characters", "_40"}, {"Mon0", "Mon_stat3"}, {"Mon365", "Mon_stat32"},
        {"FMon", "FMon_stat0"}, {"inv0", "Inv98"},     {"inv1", "Inv0"},      {"Cap_Data", "143"},
        {"Monsters", "Caught"}, {"OBC", "Outbox0"},    {"OBC", "SaveUID"},
    };
    for (const auto& [section, key] : lost_keys) {
        // Begins with a whole file each time, so one lost key is the only fault and the refusal
        // must come from it.
        Ini file = Ini::parse(whole_save());
        file.erase(section, key);
        expect_refused_untouched(file.to_text(), fmt::format("{} {}", section, key));
    }

    // These three may be missing, as older files lack them. Trainers may be gone only as a whole
    // section: the table above refuses a file that has lost a single key of it.
    Ini from_before_them = Ini::parse(whole_save("[Player]\nMoney=7\n"));
    from_before_them.erase("Trainers");
    from_before_them.erase("Player", "PG Banner");
    from_before_them.erase("OBC", "LedgerV2");
    put_file("save.sav", from_before_them.to_text());
    EXPECT_TRUE(restart_and_load());
    EXPECT_EQ(game.moni, 7);
}

TEST_F(DamagedSaves, ALedgerWithoutItsDigestIsHeldToItsForm) {
    // The text stops after the last key, so each case below supplies its own second code.
    const std::string ledger = "[OBC]\nLedgerV2=1\nUsedCount=2\nUsed0=0123456789\nUsed1=";
    put_file("save.sav", whole_save(ledger + "abcdef0123\n"));
    ASSERT_TRUE(restart_and_load());
    EXPECT_THAT(game.obc_used_codes, ElementsAre("0123456789", "abcdef0123"));
    // A code is ten characters, digits or the small letters a to f. The cases are one too short,
    // one too long, a letter beyond f, capitals, and none at all.
    for (const char* code : {"abcdef012", "abcdef01234", "abcdeg0123", "ABCDEF0123", ""}) {
        expect_refused_untouched(whole_save(ledger + code + "\n"), code);
    }
    // Both codes are well formed here, so the refusal comes from the count, which must be a whole
    // number.
    expect_refused_untouched(whole_save(ledger + "abcdef0123\nUsedCount=1.5\n"), "a count of one and a half");
}

TEST_F(DamagedSaves, CutFlippedOrBinaryFilesAreRefusedAndLeftAsTheyAre) {
    const std::string plain = played_save();
    std::string binary(plain.size(), '\0');
    // Gives the same scattered bytes in each run, with values from 0 to 250. Position 1 gets 138
    // and position 2 gets 25, because 7919 leaves 138 when divided by 251.
    for (std::size_t at = 0; at < binary.size(); ++at) binary[at] = static_cast<char>(at * 7919 % 251);
    // Some cases break the form of the file, while others leave it readable with a wrong value.
    // The used code that ends in 2 instead of 3 still has the right form, so the ledger has to be
    // checked against more than that. For the lost last line, rfind starts before the final line
    // break, so the cut falls just after the break of the line before.
    const std::pair<std::string, std::string> damaged[] = {
        {"empty", ""},
        {"zeros", std::string(plain.size(), '\0')},
        {"binary", binary},
        {"no line breaks", replaced(plain, "\n", "")},
        {"a tenth", plain.substr(0, plain.size() / 10)},
        {"half", plain.substr(0, plain.size() / 2)},
        {"all but the last line", plain.substr(0, plain.rfind('\n', plain.size() - 2) + 1)},
        {"all but two letters", plain.substr(0, plain.size() - 3)},
        {"a key's name", replaced(plain, "Mon_stat12=", "Mon_stbt12=")},
        {"a section's name", replaced(plain, "[inv1]", "[inw1]")},
        {"a text's quote", replaced(plain, "Inv3=\"-1\"", "Inv3=\"-1")},
        {"a digit", replaced(plain, "Mon_stat1=\"22\"", "Mon_stat1=\"2:\"")},
        {"a digit of the money", replaced(plain, "Money=\"123450\"", "Money=\"12:450\"")},
        {"a digit of a count", replaced(plain, "[inv1]\nInv0=\"", "[inv1]\nInv0=\"~")},
        {"a digit of a health", replaced(plain, "Mon_stat3=\"", "Mon_stat3=\"~")},
        {"a digit of the story", replaced(plain, "_0=\"19\"", "_0=\"1\x19\"")},
        // Anywhere else the player could stand in a wall.
        {"a digit of the place", replaced(plain, "\nX=\"", "\nX=\"~")},
        {"a digit of the place after a loss", replaced(plain, "\nNY=\"", "\nNY=\"n")},
        // A redeemed trade code would be taken again.
        {"the ledger's mark", replaced(plain, "LedgerV2=", "LedgerV3=")},
        {"the ledger mark's value", replaced(plain, "LedgerV2=\"1\"", "LedgerV2=\"3\"")},
        {"the ledger's count", replaced(plain, "UsedCount=\"2\"", "UsedCount=\"0\"")},
        {"a letter of a used code", replaced(plain, "Used1=\"abcdef0123\"", "Used1=\"abcdef0122\"")},
        {"a used code's length", replaced(plain, "Used0=\"0123456789\"", "Used0=\"012345678\"")},
    };
    for (const auto& [kind, text] : damaged) {
        // A replacement that found nothing would leave the sound save, and the refusal would then
        // fail for a misleading reason. This points at the case itself.
        ASSERT_NE(text, plain) << kind;
        expect_refused_untouched(text, kind);
    }
}

TEST_F(DamagedSaves, AFileThatAnEditorStoredAnotherWayLoadsTheSameAndStays) {
    const std::string plain = played_save();
    ASSERT_TRUE(restart_and_load());
    // The loaded game is the measure, so each stored form is compared with what the plain file
    // gives on loading and not with the game in play.
    const GameState saved = game;
    const std::pair<std::string, std::string> stored[] = {
        {"CRLF", replaced(plain, "\n", "\r\n")},
        {"CR", replaced(plain, "\n", "\r")},
        {"byte-order mark", "\xEF\xBB\xBF" + plain},
        {"UTF-16LE", in_utf16(plain, true)},
        {"UTF-16BE", in_utf16(replaced(plain, "\n", "\r\n"), false)},
    };
    for (const auto& [kind, text] : stored) {
        SCOPED_TRACE(kind);
        put_file("save.sav", text);
        ASSERT_TRUE(restart_and_load());
        // One nickname is in Japanese, so this also fails if the encoding is detected but its
        // characters are decoded wrongly.
        EXPECT_TRUE(game.monsters == saved.monsters);
        EXPECT_EQ(game.inv, saved.inv);
        EXPECT_EQ(game.moni, saved.moni);
        EXPECT_EQ(game.quest, saved.quest);
        EXPECT_EQ(game.characters, saved.characters);
        // The load must not write the file back in the game's own form.
        EXPECT_EQ(disk.saved.at("save.sav"), text);
    }
}

TEST_F(Saving, ADamagedNewerTwinGivesWayToTheSlotFileWithOneWord) {
    put_file("save1.sav", whole_save("[Player]\nAutosave=1\nTime=9\nMoney=5\n"));
    put_file("world_save_autosave1.sav", std::string(TAKEN_IN_THE_CAVES));
    const std::string sound_twin = Ini::parse(whole_save("[Player]\nTime=10\nMoney=7\n")).to_text();
    put_file("save_autosave1.sav", sound_twin);
    // Shows first that the twin loads when it is sound, since it is newer, 10 against 9. The
    // refusals below are then due to the damage alone.
    ASSERT_TRUE(restart_and_load(1));
    ASSERT_EQ(game.moni, 7) << "the sound twin, and the record that goes with it";
    ASSERT_TRUE(platform.messages.empty());
    // That load wrote the twin's record as the working one. The slot file has none, so a leftover
    // would be cleared by the next load and upset the comparison of the files.
    disk.saved.erase(std::string(WORLD_WORKING_FILE));
    const std::string damaged_twins[] = {
        sound_twin.substr(0, sound_twin.size() / 2),
        std::string(64, '\0'),
        whole_save("[Player]\nTime=10\n[Mon0]\nMon_stat0=fox\n"),
        // It cannot be compared, and may well be the newer.
        whole_save("[Player]\nTime=3x53\nMoney=7\n"),
        whole_save("[Player]\nTime=-10\nMoney=7\n"),
        // No save leaves a twin older than its slot file, since a full save deletes it: a digit of its time was lost.
        whole_save("[Player]\nTime=8\nMoney=7\n"),
    };
    for (const std::string& twin : damaged_twins) {
        put_file("save_autosave1.sav", twin);
        const auto files = disk.saved;
        platform.messages.clear();
        ASSERT_TRUE(restart_and_load(1));
        EXPECT_EQ(game.moni, 5);
        EXPECT_THAT(platform.messages, ElementsAre(HasSubstr("(save_autosave1.sav)")));
        EXPECT_TRUE(disk.saved == files);
        // The slot screen must fall back in the same way as the load, and a time of 9 seconds
        // shows as no full minute.
        EXPECT_EQ(summarize_slot(1).play_time, "0m");
    }

    // Without the slot's flag nobody knows whether the sound twin counts.
    put_file("save1.sav", whole_save("[Player]\nAutosave=on\nTime=9\nMoney=5\n"));
    put_file("save_autosave1.sav", sound_twin);
    platform.messages.clear();
    ASSERT_TRUE(restart_and_load(1));
    EXPECT_EQ(game.moni, 5);
    EXPECT_THAT(platform.messages, ElementsAre(HasSubstr("(save_autosave1.sav)")));
}

// In these cases the twin needs a time strictly above that of the slot file, and autosave on in at
// least one of the two. Times of 10 and 10 therefore load the slot file.
TEST_F(Saving, TheTwinLoadsOnlyWhenItIsNewerAndAutosaveWasOn) {
    const struct {
        const char *slot_keys, *twin_keys;
        bool twin_loads;
    } cases[] = {
        {"Autosave=1\nTime=9", "Autosave=1\nTime=10", true},
        {"Autosave=1\nTime=10", "Autosave=1\nTime=10", false},
        // Saved with autosave off, then switched on and autosaved: that play is the newer game.
        {"Autosave=0\nTime=9", "Autosave=1\nTime=10", true},
        {"Autosave=0\nTime=9", "Autosave=0\nTime=10", false},
        {"Autosave=0\nTime=10", "Autosave=1\nTime=10", false},
    };
    put_file("world_save_autosave1.sav", std::string(TAKEN_IN_THE_CAVES));
    for (const auto& [slot_keys, twin_keys, twin_loads] : cases) {
        put_file("save1.sav", whole_save(std::string("[Player]\n") + slot_keys));
        put_file("save_autosave1.sav", whole_save(std::string("[Player]\nMoney=7\n") + twin_keys));
        platform.messages.clear();
        ASSERT_TRUE(restart_and_load(1));
        // The twin alone has a money of 7, so the amount tells which of the two was loaded.
        EXPECT_EQ(game.moni == 7, twin_loads) << slot_keys << " / " << twin_keys;
        // The twin alone has a record beside it. When the slot file loads, no working record may
        // stay from the case before.
        EXPECT_EQ(file_exists(WORLD_WORKING_FILE), twin_loads) << slot_keys << " / " << twin_keys;
        // A twin that is passed over for its flag or for an equal time is not damaged, so the
        // player hears nothing.
        EXPECT_TRUE(platform.messages.empty()) << slot_keys << " / " << twin_keys;
    }
}

TEST_F(Saving, EachKindOfSaveLeavesItsOwnFiles) {
    const auto slot_files = [&] {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : disk.saved) {
            // Keeps the files of slot 1 and leaves out others on the disk, such as the working
            // record.
            if (name.ends_with("1.sav")) names.push_back(name);
        }
        return names;
    };
    game.save_num = 1;
    // There is no slot file yet, so the first autosave writes that instead of a twin. The second
    // one finds it and writes the twin, with its record beside it.
    autosave();
    EXPECT_THAT(slot_files(), ElementsAre("save1.sav")) << "a twin alone could not be loaded";
    put_file(std::string(WORLD_WORKING_FILE), "[rm_caves]\n");
    autosave();
    EXPECT_THAT(slot_files(), ElementsAre("save1.sav", "save_autosave1.sav", "world_save_autosave1.sav"));
    game.AUTOSAVE = false;
    autosave();
    EXPECT_THAT(slot_files(), ElementsAre("save1.sav", "world_save_autosave1.sav"));

    // While a pedestal holds a creature the save is refused, and the files stay just as they were.
    MonsterPuzzle& pedestal = create<MonsterPuzzle>(0, 0);
    pedestal.this_mon.species = 3;
    EXPECT_FALSE(save());
    EXPECT_THAT(slot_files(), ElementsAre("save1.sav", "world_save_autosave1.sav"));
    pedestal.this_mon = {};
    // Autosave is still off, so once the pedestal is empty this call leaves what a full save does:
    // the slot file and its own record, with no twin of either.
    autosave();
    EXPECT_THAT(slot_files(), ElementsAre("save1.sav", "world_save1.sav"));
}

TEST_F(Saving, OneIndicatorShowsAndOnlyForASaveThatWorked) {
    create<Camera>(128, 72);
    // Neither the quiet autosave nor the failed save may show the indicator, and the one check
    // below covers both.
    autosave_quietly();
    disk.changes_left = 0;
    EXPECT_FALSE(save());
    EXPECT_FALSE(exists<AutoSave>());

    disk.changes_left.reset();
    // Two saves in a row must share one indicator instead of stacking a second on the first.
    save();
    autosave();
    EXPECT_EQ(all<AutoSave>().size(), 1u);
    // Paused steps do not use up the indicator's time: it is still there after 200 of them, and
    // once the pause ends it goes within another 200.
    game.pause = PAUSE_DEVICE;
    step(200);
    EXPECT_TRUE(exists<AutoSave>());
    game.pause = PAUSE_NONE;
    EXPECT_TRUE(step_until([] { return !exists<AutoSave>(); }, 200));
}

}  // namespace
}  // namespace vorlani
