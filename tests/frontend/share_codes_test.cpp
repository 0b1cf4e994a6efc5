/*
 * Checks the text codes in which creatures and teams travel between copies of the game, and the
 * trades built on them. Codes are written and read back, malformed ones are refused, and fields
 * out of range are pulled in. Many cases change one field of SEGMENT and sign the result afresh,
 * so that the field is what gets judged and not a stale checksum. The trade tests work on the
 * party, the outbox and the save together, since a step counts only once it is saved.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <numeric>

#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "frontend/frontend_fixture.h"
#include "frontend/trading.h"

namespace vorlani {
namespace {

using ShareCodes = FrontendFixture;

// Fields count from 0: species, level, four moves, two groups of six values, then variant at 18,
// nickname at 19, first owner at 20 and form offset at 21.
constexpr std::string_view SEGMENT = "3,40,0,1,-1,142,1,2,3,4,5,50,0,5,10,15,20,200,7,Pip,,0";

// The field must lie in 0 to 21. The value goes in as it stands, so one with a comma in it adds a
// field: "0,0" at 21 makes 23 of them.
std::string with_field(int field, const std::string& value) {
    std::vector<std::string> pieces = OBC_STRING_SPLIT(SEGMENT, ",");
    pieces[field] = value;
    return fmt::format("{}", fmt::join(pieces, ","));
}

std::string signed_code(const std::string& body) { return body + '#' + OBC_CHECKSUM(body); }

std::string stranger_code() { return signed_code(fmt::format("VRLT2:FFFFFFFF,{}", SEGMENT)); }

TEST_F(ShareCodes, TheFormatIsThatOfEveryOtherCopyOfTheGame) {
    game.save_uid = "0123ABCD";
    transfer_record mon = OBC_DECODE_MONSTER_SEGMENT(SEGMENT).mon;
    // Comma, bar and hash are separators of the codes, so the nickname is sent as Pip, while the
    // owner's name travels in hexadecimal, four digits a character.
    mon.nickname = "P,i|p#";
    mon.first_owner = "Sあ";
    const std::string code = OBC_ENCODE_MONSTER(mon);
    // Spelled out in full, because a change made to writer and reader alike would pass a round
    // trip and still break codes already handed out.
    EXPECT_EQ(code, "VRLT2:0123ABCD,3,40,0,1,-1,142,1,2,3,4,5,50,0,5,10,15,20,200,7,Pip,0018303a,0#750ea7d1c2");

    const monster_code_result read = OBC_DECODE_MONSTER(" " + code + "\r\n");
    mon.nickname = "Pip";
    EXPECT_EQ(read.mon, mon);
    EXPECT_EQ(read.origin, "0123ABCD");
}

TEST_F(ShareCodes, MalformedCodesAreRefused) {
    const std::string old = "VRLT1:";
    // An older code, one field shorter, is still read, so the prefix alone does not explain the
    // refusals below.
    ASSERT_TRUE(OBC_DECODE_MONSTER(signed_code(old + std::string(SEGMENT.substr(0, SEGMENT.rfind(','))))).ok);
    // Position 15 is the first character after "VRLT2:FFFFFFFF,", so the replacement turns species
    // 3 into 4 under the old checksum. 4294967301 is 2 to the 32nd plus 5, which would pass as
    // level 5 if it wrapped.
    for (const std::string& code : {
             std::string(),
             stranger_code() + "0",
             stranger_code().replace(15, 1, "4"),
             signed_code("VRLT2:short"),
             signed_code(old + "E"),
             signed_code(old + with_field(21, "0,0")),
             signed_code(old + with_field(1, "-0")),
             signed_code(old + with_field(1, "121")),
             signed_code(old + with_field(1, "4294967301")),
             signed_code(old + with_field(2, "1.5")),
         }) {
        const monster_code_result read = OBC_DECODE_MONSTER(code);
        EXPECT_FALSE(read.ok) << code;
        EXPECT_EQ(read.error, ui_text(UI_BAD_CODE));
    }
}

TEST_F(ShareCodes, HostileFieldsAreBroughtIntoRange) {
    const auto read = [](int field, const std::string& value) {
        return OBC_DECODE_MONSTER_SEGMENT(with_field(field, value)).mon;
    };
    EXPECT_EQ(read(0, std::string(400, '9')).species, 143);
    EXPECT_EQ(read(0, "-" + std::string(400, '9')).species, 0);
    EXPECT_EQ(read(2, "143").moves[0], NONE);
    EXPECT_EQ(read(18, "17").variant, 16);
    EXPECT_EQ(read(21, "4").form_offset, 3);
    EXPECT_EQ(read(21, "x").form_offset, 0);
    // The line break and the two stray bytes go first, then the rest is cut to ten characters, not
    // bytes.
    EXPECT_EQ(read(19, "a\n[\xFF\x7F]ゆびきりげんまんうそ").nickname, "a[]ゆびきりげんま");
    // Eleven digits are no whole number of characters, so the name is dropped entirely.
    EXPECT_EQ(read(20, "004bd878001").first_owner, "");
    EXPECT_EQ(read(20, "004bd8780076").first_owner, "A") << "a NUL and a lone surrogate are dropped";
    const std::string sixteen = OBC_ENCODE_NAME("abcdefghijklmnopqrst");
    EXPECT_EQ(read(20, sixteen + sixteen).first_owner, "abcdefghijklmnop");

    // One effort too high empties them all. The groups of six in SEGMENT add up to 65 and 250, so
    // affinities of at most 50 together must have been replaced too.
    const transfer_record forged = read(12, "201");
    EXPECT_EQ(forged.effort, PerStat<int>{});
    EXPECT_LE(std::accumulate(forged.affinity.begin(), forged.affinity.end(), 0), 50);
}

TEST_F(ShareCodes, ATeamIsClosedUpAndItsHeadClamped) {
    const auto team = [](std::string_view head, std::string_view third) {
        return OBC_DECODE_TEAM(signed_code(fmt::format("VRLN1:{}|E||{}|E|E|E", head, third)));
    };
    // The only creature stands third and must move up to first. Of the head, 30 is cut to 21 and
    // -3 raised to 0.
    const team_code_result read = team(",30,-3,2", SEGMENT);
    EXPECT_EQ(read.team[0].species, 3);
    EXPECT_TRUE(read.team[2].empty());
    EXPECT_EQ((std::array{read.bg, read.img, read.bgm}), (std::array{21, 0, 2}));
    EXPECT_FALSE(team(",0,0,0", "E").ok);
    EXPECT_FALSE(team(",0,0", SEGMENT).ok);
    EXPECT_FALSE(team(",x,0,0", SEGMENT).ok);

    ADD_PLAYER_MONSTER(6, 20);
    const team_code_result own = OBC_DECODE_TEAM(OBC_ENCODE_TEAM(OBC_MY_TEAM()));
    EXPECT_EQ(own.team, OBC_MY_TEAM());
    EXPECT_EQ(own.ot, game.player_name);
}

TEST_F(ShareCodes, ATradeGivesOneCreatureForOneAndOnlyOnce) {
    ADD_PLAYER_MONSTER(0, 5);
    EXPECT_EQ(OBC_SEND_MONSTER(0).error, ui_text(UI_LAST_CREATURE));
    ADD_PLAYER_MONSTER(6, 9);
    const std::string code = OBC_SEND_MONSTER(0).code;
    EXPECT_EQ(game.monsters[0].species, 6);
    EXPECT_TRUE(OBC_RECEIVE_CHECK(code).self_trade);
    // The creature comes back at the end of the party, in row 1, and sending it again gives the
    // same code.
    EXPECT_EQ(OBC_CANCEL_OUTBOX(), 1);
    EXPECT_EQ(OBC_SEND_MONSTER(1).code, code);

    game.badges = 5;
    EXPECT_EQ(OBC_RECEIVE_COMMIT(OBC_RECEIVE_CHECK(stranger_code()), true), 1);
    // Loading from the disk shows that the creature, the emptied outbox and the used code were all
    // saved. Level 40 has become 30 under five badges.
    ASSERT_TRUE(restart_and_load());
    const monster_record& received = game.monsters[1];
    EXPECT_EQ(received.level, 30);
    EXPECT_EQ(received.hp, max_hp(received));
    EXPECT_EQ(received.bond, 22);
    EXPECT_EQ(received.first_owner, game.player_name);
    EXPECT_FALSE(OBC_OUTBOX_FILLED());
    EXPECT_TRUE(OBC_RECEIVE_CHECK(stranger_code()).duplicate);
}

TEST_F(ShareCodes, AStepThatCannotBeSavedIsUndone) {
    for (int species : {0, 6, 9}) ADD_PLAYER_MONSTER(species, 5);
    ASSERT_TRUE(OBC_SEND_MONSTER(0).ok);
    const GameState before = game;

    // From here the disk takes no more changes, so each step must fail and put back what it had
    // altered.
    disk.changes_left = 0;
    const send_result sent = OBC_SEND_MONSTER(0);
    EXPECT_FALSE(sent.ok);
    // A code handed out here would double the creature, which is still in the party.
    EXPECT_EQ(sent.code, "");
    EXPECT_EQ(OBC_CANCEL_OUTBOX(), OBC_NOT_SAVED);
    EXPECT_EQ(OBC_RECEIVE_COMMIT(OBC_RECEIVE_CHECK(stranger_code()), false), OBC_NOT_SAVED);
    EXPECT_TRUE(game.monsters == before.monsters);
    EXPECT_EQ(game.obc_outbox, before.obc_outbox);
    EXPECT_EQ(game.capture_data, before.capture_data);
    EXPECT_TRUE(game.obc_used_codes.empty());
}

}  // namespace
}  // namespace vorlani
