/*
 * Works the trading and battle terminals by key presses, with the clipboard as the channel between
 * two players. Both players live in the same process and take turns: start_save() sets up a fresh
 * state in memory, load_save() reads back what the game wrote to a slot, and send() and
 * paste_offer() carry the codes. The tests then look at who holds which creature, at the words on
 * screen and at the battle that a team code leads to.
 */
#include <ranges>

#include "battle/entry.h"
#include "data/moves.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "frontend/saving.h"
#include "frontend/share_codes.h"
#include "frontend/trading.h"
#include "menus/creature_screens_fixture.h"

namespace vorlani {
namespace {

class CodeCenters : public CreatureScreensFixture {
public:
    // Writes nothing to the slot itself. A later load_save() finds this player only if the screens
    // used in between have saved the game. The outbox is emptied so that the last player's open
    // trade does not carry over.
    void start_save(int slot, const char* name, const std::vector<int>& species, int level) {
        game.save_num = slot;
        game.save_uid.clear();
        game.player_name = name;
        game.monsters = {};
        game.obc_outbox = {};
        game.obc_outbox_code.clear();
        give_party(species, level);
    }
    void load_save(int slot) {
        game.pause = PAUSE_NONE;
        game.save_num = slot;
        // A failed ASSERT returns from this helper but does not stop the test that called it.
        ASSERT_TRUE(load());
        step(25);
    }
    /// Sends the second creature of the party, and gives its code.
    std::string send() {
        use_terminal(CodeCenter::TRADE);
        // Opens the pick, goes down to the second creature, takes it, confirms sending and the
        // message, and backs out of the outbox.
        keys("c dcc cb");
        return platform.clipboard;
    }
    void paste_offer(const std::string& code) {
        platform.clipboard = code;
        use_terminal(CodeCenter::TRADE);
        keys("dc");
    }
};

TEST_F(CodeCenters, TwoSavesTradeThroughTheClipboard) {
    start_save(0, "Ada", {0, 3}, 5);
    game.monsters[1].nickname = "Pip";
    const std::string from_ada = send();
    paste_offer(from_ada);
    EXPECT_TRUE(drew_text("you just sent"));

    start_save(1, "Bo", {6, 9}, 40);
    paste_offer(from_ada);
    EXPECT_TRUE(drew_text("both ways"));
    const std::string from_bo = send();
    // The blank and the line break around the code must not spoil it.
    paste_offer(" " + from_ada + "\n");
    keys("c");
    EXPECT_TRUE(drew_text("Pip!"));

    load_save(0);
    paste_offer(from_bo);
    // Bo's creature is level 40 and the one that Ada sent is level 5, so the cap is asked about
    // first. Going right before confirming refuses it, and the outbox must stay filled so that the
    // same offer can be pasted again.
    keys("rc");
    EXPECT_TRUE(OBC_OUTBOX_FILLED()) << "refusing the level cap calls the trade off";
    paste_offer(from_bo);
    keys("cc");
    EXPECT_EQ(party_species(), (std::vector{0, 9}));
    EXPECT_EQ(game.monsters[1].level, 5);
    EXPECT_FALSE(OBC_OUTBOX_FILLED());

    load_save(1);
    // Nothing here saved slot 1 after Bo's trade, so the trade must have written the new party by
    // itself.
    EXPECT_EQ(party_species(), (std::vector{6, 3}));
    EXPECT_EQ(game.monsters[1].first_owner, "Ada");
    // The code has already been traded in, and pasting it a second time has to raise the flag.
    paste_offer(from_ada);
    EXPECT_TRUE(game.obc_cops_pending);
}

TEST_F(CodeCenters, AskInEachLanguagesOwnWordsAndMarks) {
    struct Case {
        int language;
        std::string_view send, cap;
    };
    for (const Case& c : {Case{LANG_SPANISH, "¿Enviar a Pip?", "¿Recibirlo al nivel 5?"},
                          {LANG_JAPANESE, "Pipを 送り出しますか？", "レベル5で 受け取りますか？"}}) {
        set_language(c.language);
        start_save(0, "Ada", {0, 3}, 5);
        send();
        start_save(1, "Bo", {6, 9}, 40);
        game.monsters[1].nickname = "Pip";
        use_terminal(CodeCenter::TRADE);
        keys("c dc");
        EXPECT_TRUE(drew_text(c.send)) << c.send;
        keys("c b");
        const std::string from_bo = platform.clipboard;
        load_save(0);
        // Ada's outbox is still filled from her send(), with a level 5 creature. That is why level
        // 5 is in the question about Bo's level 40 one.
        paste_offer(from_bo);
        EXPECT_TRUE(drew_text(c.cap)) << c.cap;
        keys("rc");
    }
    // The tests that follow look for English words.
    set_language(LANG_ENGLISH);
}

TEST_F(CodeCenters, ACreatureWhoseCodeWasNotCopiedCanBeTakenBack) {
    give_party({0, 3});
    platform.clipboard_works = false;
    use_terminal(CodeCenter::TRADE);
    keys("c ucdd cc");
    EXPECT_TRUE(drew_text("could not"));
    keys("cc");
    EXPECT_EQ(party_species(), (std::vector{0, 3}));
}

TEST_F(CodeCenters, ATeamCodeIsFoughtAsItsMakerSetItUpAndCanBeFoughtAgain) {
    start_save(0, "Ada", {3, 6}, 2);
    game.monsters[0].form_offset = 1;
    use_terminal(CodeCenter::BATTLE);
    // The left key ends on the last arena and the right key on trainer picture 1, which the battle
    // below has to show. The last two presses leave the team's code on the clipboard.
    keys("dddc l dr c c");

    start_save(1, "Bo", {2}, 100);
    const auto all_moves = std::views::iota(0, MOVE_COUNT);
    // With a damaging move in the first slot and level 100 against level 2, pressing confirm alone
    // wins the battle.
    game.monsters[0].moves[0] = full_slot(*std::ranges::find_if(all_moves, MOVE_IS_DAMAGE));
    const int own_backdrop = game.battle_background;
    for (const char* row : {"dc", "ddc"}) {
        use_terminal(CodeCenter::BATTLE);
        keys(row);
        // The second round chooses the row below, and the empty clipboard proves that it fights
        // the remembered team and not a pasted one.
        platform.clipboard.clear();
        wait_for_battle();
        EXPECT_EQ(game.obc_opponent_name, "Ada");
        EXPECT_EQ(game.battle_background, OBC_ARENA_COUNT - 1);
        EXPECT_EQ(game.trainer_img, 1);
        // Species 3 with form offset 1 is shown as 4.
        EXPECT_EQ(battle().shown_species(SIDE_ENEMY), 4);
        EXPECT_EQ(game.eparty[1].species, 6);

        for (int presses = 0; presses < 5000 && current_room() == rm_battle; ++presses) keys("c");
        ASSERT_TRUE(step_until([] { return !exists<BattleExit>() && !game.interacting; }));
        EXPECT_EQ(current_room(), rm_houses);
        EXPECT_FALSE(game.eparty[1].alive());
        EXPECT_FALSE(game.obc_battle_active);
        EXPECT_EQ(game.battle_background, own_backdrop);
    }
}

TEST_F(CodeCenters, NoTeamCodeIsFoughtWithoutACreatureThatCanFight) {
    start_save(0, "Ada", {3, 6}, 2);
    // Must be encoded while Ada's party is in memory, before start_save() replaces it with Bo's.
    const std::string code = OBC_ENCODE_TEAM(OBC_MY_TEAM());
    start_save(1, "Bo", {2, 4}, 5);
    for (monster_record& mon : party()) mon.hp = 0;
    platform.clipboard = code;
    use_terminal(CodeCenter::BATTLE);
    keys("dc");
    // Gives a battle that starts by mistake the time to appear.
    step(100);
    EXPECT_FALSE(exists<BattleTransition>() || exists<Battle>());
    EXPECT_TRUE(drew_text(ui_text(614)));
}

}  // namespace
}  // namespace vorlani
