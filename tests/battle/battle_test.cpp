/*
 * Plays whole battles through key presses and checks what they leave behind in the game state. The
 * constructor sets up a level 12 lead against a weak level 2 enemy with the fixture's plain moves,
 * and a test then changes the rows of game it cares about. Most do so before begin or
 * encounter_start, wait with reach or reach_line for a menu state or a line of text, and let
 * finish confirm its way back to the map.
 */
#include "battle/battle_fixture.h"
#include "battle/lines.h"
#include "battle/screen/effects.h"
#include "data/party.h"
#include "foundation/sound.h"
#include "foundation/sprites.h"

namespace vorlani {
namespace {

class Battles : public BattleFixture {
protected:
    Battles() {
        use_plain_moves();
        game.area = 11;
        game.monsters[0] = creature(0, 12, {TAP, SMASH, CUSTOM});
        game.eparty[0] = creature(9, 2, {TAP});
    }

    void make_double() {
        game.trainer = game.double_battle = true;
        game.monsters[1] = creature(3, 12, {TAP, SMASH});
        game.eparty[1] = creature(14, 2, {TAP});
    }

    // Stops in BATTLE_ALL_FAINTED, with the battle still open. The enemy's SMASH fells the lead in
    // one hit, and the wait succeeds only if nobody else in the party can fight, so a test that
    // adds members has to set their health to 0 first.
    void lose() {
        game.eparty[0] = creature(9, 60, {SMASH});
        begin();
        use_move();
        reach(BATTLE_ALL_FAINTED);
    }

    monster_record& lead = game.monsters[0];
};

TEST_F(Battles, AnEncounterRunsFromTheGrassAndBack) {
    game.area = 5;
    encounter_start();
    EXPECT_FALSE(game.interacting) << "nothing lives in a city";

    game.area = 11;
    // A battle on the map is asked for, but this room holds no WorldBattlePoints, so the fight
    // moves to the battle room. The setting itself has to survive that.
    game.world_battle = true;
    lead = creature(2, 100, {SMASH});
    encounter_start();
    reach(BATTLE_COMMAND);
    EXPECT_EQ(current_room(), rm_battle) << "the room has no anchor";
    finish();

    EXPECT_EQ(current_room(), rm_caves);
    EXPECT_TRUE(game.world_battle);
    EXPECT_FALSE(game.interacting);
    EXPECT_TRUE(game.eparty[0].empty());
    EXPECT_EQ(game.monsters_seen, 1);
    EXPECT_GT(game.moni, 500);
    EXPECT_EQ(game.moni % 5, 0);
}

TEST_F(Battles, ABattleOnTheMapStaysThereEvenThroughAnEvolution) {
    game.world_battle = true;
    create<WorldBattlePoints>(400, 300);
    lead = creature(0, 50, {SMASH});
    // One point short of the next level, so the win brings the level and with it the evolution.
    lead.experience = exp_needed(50) - 1;
    encounter_start();
    reach(BATTLE_COMMAND);
    EXPECT_EQ(battle().x, 280);
    use_move();
    reach(BATTLE_WON_WILD);
    EXPECT_EQ(current_room(), rm_caves);
    EXPECT_EQ(lead.species, 1);
    EXPECT_TRUE(game.world_battle);
}

TEST_F(Battles, BeatingATrainerCountsOnce) {
    game.trainer = game.elite_ranger_battle = true;
    game.trainer_battling = 7;
    game.quest_battle = QUEST_MAIN;
    // Row 1 stays empty, so the trainer's next creature has to be found beyond the gap.
    game.eparty[2] = creature(14, 2, {TAP});
    begin();
    choose(COMMAND_RUN);
    EXPECT_EQ(battle().menu, BATTLE_NOT_POSSIBLE);
    reach(BATTLE_COMMAND);
    use_move(1);
    reach_line("Next up");
    EXPECT_EQ(battle().ebattler, 2);
    finish();

    EXPECT_EQ(game.trainers[7], 1);
    EXPECT_EQ(game.quest[QUEST_MAIN], 1);
    EXPECT_EQ(game.badges, 1);
    EXPECT_EQ(game.quest_battle, NONE);
}

TEST_F(Battles, ManaRunsOut) {
    // The first slot is used up and the second holds one last use. After that TAP the lead has no
    // mana at all and faints from it, which loses a party of one.
    lead.moves = {{{TAP, 0}, {TAP, 1}}};
    begin();
    use_move(0);
    reach_line("out of mana!");
    reach(BATTLE_MOVE_SELECT);
    press_key(KEY_RIGHT);
    confirm();
    reach_line("ran out of mana and fainted");
    reach(BATTLE_ALL_FAINTED);
}

TEST_F(Battles, PoisonAndRechargingFillTheEndOfARound) {
    movedex[CUSTOM].recharges = true;
    lead.status = STATUS_POISON;
    begin();
    use_move(2);
    reach(BATTLE_COMMAND);
    EXPECT_EQ(battle().turn, 3);
    // Recharging takes up the second round, so the menu comes back on turn 3. Each of the two
    // rounds costs the enemy's TAP of 1 plus a ninth of full health from poison, rounded: a
    // maximum of 36 would leave 36 - 2 * (1 + 4) = 26.
    EXPECT_EQ(lead.hp, max_hp(lead) - 2 * (1 + round(max_hp(lead) / 9.0)));
}

TEST_F(Battles, AFreeSwitchCostsAHitAndAForcedOneCannotBeLeft) {
    game.monsters[1] = creature(3, 5, {TAP});
    game.eparty[0] = creature(9, 2, {SMASH});
    begin();
    choose(COMMAND_PARTY);
    EXPECT_FALSE(battle().send_in(0));
    ASSERT_TRUE(battle().send_in(1));
    reach(BATTLE_PARTY);
    // Switching by choice used up the turn, so SMASH met the newcomer. Replacing a fallen creature
    // costs no turn, which is why the lead is still at full health at the end.
    EXPECT_EQ(game.monsters[1].hp, 0);
    EXPECT_FALSE(battle().leave_party_screen());
    ASSERT_TRUE(battle().send_in(0));
    reach(BATTLE_COMMAND);
    EXPECT_EQ(lead.hp, max_hp(lead));
}

TEST_F(Battles, AfterAFaintTheChoiceOpensOnOneThatCanFight) {
    game.monsters[1] = creature(3, 5, {TAP});
    game.monsters[1].hp = 0;
    game.monsters[2] = creature(6, 5, {TAP});
    game.eparty[0] = creature(9, 2, {SMASH});
    begin();
    use_move();
    reach(BATTLE_PARTY);
    EXPECT_EQ(battle().refusal(0), LINE_CANNOT_FIGHT) << "the fallen lead still holds its place";
    // The cursor is not moved, so these presses take the member the screen opened on: row 2, past
    // the fallen row 1.
    confirm();
    confirm();
    reach(BATTLE_COMMAND);
    EXPECT_EQ(battle().battler, 2);
}

TEST_F(Battles, GoingBackToTheLeadRefundsItsMana) {
    make_double();
    begin();
    // Slot 0 is an attack and slot 2 a support move, and both must give back their use. Three
    // moves of 30 make 90, against 89 while the choice stands.
    for (int slot : {0, 2}) {
        use_move(slot);
        confirm();
        ASSERT_EQ(battle().attacking, SIDE_PLAYER_SECOND);
        EXPECT_EQ(lead.moves[slot].uses, 29);
        press_key(KEY_BACKSPACE);
        press_key(KEY_BACKSPACE);
        EXPECT_EQ(TOTAL_MANA(lead), 90);
    }
}

TEST_F(Battles, AMoveFollowsTheEnemyThatMovesUp) {
    make_double();
    game.eparty[2] = creature(16, 2, {TAP});
    // Priority lets SMASH fell the first enemy before the second player creature's TAP, aimed at
    // row 1, is carried out. Row 1 moves up to the first place and row 2 fills the second, and TAP
    // must still hit row 1 and not whoever stands where it was aimed.
    movedex[SMASH].priority = 1;
    begin();
    use_move(1);
    confirm();
    use_move(0);
    press_key(KEY_RIGHT);
    confirm();
    reach(BATTLE_COMMAND);
    EXPECT_EQ(battle().ebattler, 1);
    EXPECT_EQ(battle().ebattler1, 2);
    EXPECT_EQ(game.eparty[1].hp, max_hp(game.eparty[1]) - 1);
}

TEST_F(Battles, TheTipShowsAQuarterInFull) {
    for (int species = 0; species < monster_count; ++species) {
        if (TYPE_EFF(ELEMENT_FIRE, mondex[species].element1, mondex[species].element2) != 0.25) continue;
        game.eparty[0].species = species;
    }
    begin();
    choose(COMMAND_FIGHT);
    EXPECT_TRUE(drew_text(".25x Dmg"));
}

TEST_F(Battles, AThrowSpendsTheChosenCaptalUnlessThereIsNoRoom) {
    inv_giveitem(ITEM_SURE_CAPTAL, 1);
    inv_giveitem(ITEM_CAPTAL, 3);
    // Fills all remaining rows, party and storage alike, so a catch has nowhere to go until row
    // 200 is emptied below.
    std::fill(game.monsters.begin() + 1, game.monsters.end(), lead);
    const auto throw_last_listed = [&] {
        choose(COMMAND_CATCH);
        press_key(KEY_DOWN);
        confirm();
    };
    begin();
    throw_last_listed();
    reach_line("no room");
    reach(BATTLE_COMMAND);
    EXPECT_EQ(inv_count(ITEM_SURE_CAPTAL), 1);
    EXPECT_EQ(GET_CAP_DATA(9), CAPTURE_SEEN);

    game.monsters[200] = {};
    throw_last_listed();
    finish();
    EXPECT_EQ(game.monsters[200].species, 9);
    EXPECT_FALSE(inv_hasitem(ITEM_SURE_CAPTAL));
    EXPECT_EQ(inv_count(ITEM_CAPTAL), 3);
}

TEST_F(Battles, ATheftEndsTheBattleAndTheFriendship) {
    game.trainer = true;
    game.trainer_battling = 7;
    game.area = 2;
    game.eparty[0].variant = VARIANT_DARK;
    inv_giveitem(ITEM_CAPTAL);
    inv_giveitem(ITEM_DARK_CAPTAL);
    begin();
    choose(COMMAND_CATCH);
    // The captal listed first is refused without being thrown. The dark one, a press further down,
    // is accepted; the battle then ends as a theft, so no prize is added to the 500.
    confirm();
    EXPECT_FALSE(battle().captal_thrown);
    press_key(KEY_DOWN);
    finish();
    EXPECT_TRUE(game.monsters[1].dark());
    EXPECT_EQ(game.trainers[7], TRAINER_REFUSES);
    EXPECT_EQ(game.moni, 500);
}

TEST_F(Battles, SharedExperienceEvolvesInOrderAndCanBeCancelled) {
    inv_giveitem(ITEM_EXP_ORB);
    game.monsters[1] = creature(3, 50, {TAP});
    game.monsters[2] = creature(6, 50, {TAP});
    // The orb's share lifts both over their next level. The key cancels the evolution of row 1
    // alone, and that of row 2 follows by itself.
    for (int row : {1, 2}) game.monsters[row].experience = exp_needed(50) - 1;
    begin();
    use_move(1);
    reach(BATTLE_EVOLUTION);
    press_key(KEY_BACKSPACE);
    reach(BATTLE_WON_WILD);
    EXPECT_EQ(game.monsters[1].species, 3);
    EXPECT_EQ(game.monsters[2].species, 7);
    EXPECT_EQ(GET_CAP_DATA(7), CAPTURE_CAUGHT);
}

TEST_F(Battles, ADefeatEndsHealedAndOnFootAtTheRestPoint) {
    game.nurse_room = rm_houses_1;
    game.nurse_x = 160;
    game.surfing = game.submarine = true;
    sound_state.MUSIC = 0.1;
    lose();
    confirm();
    step(120);
    EXPECT_NEAR(sound_gain(snd_dramatic_1), 0.1, 1e-6);
    finish();

    EXPECT_EQ(current_room(), rm_houses_1);
    EXPECT_EQ(game.start_x, 160);
    EXPECT_FALSE(game.surfing || game.submarine);
    EXPECT_EQ(lead.hp, max_hp(lead));
}

// A scene's battle cannot be let off without its scene starting over, so it is lost before the first move.
TEST_F(Battles, ABattleThatNobodyCanFightIsLostAtOnce) {
    game.nurse_room = rm_houses_1;
    game.nurse_x = 160;
    // NONE stands for an empty party, 0.5 for a lone creature with less than one point of health,
    // which does not count as able to fight. The command menu is not reached, hence enter and not
    // begin.
    for (const double hp : {double(NONE), 0.5}) {
        game.monsters = {};
        if (hp != NONE) {
            lead = creature(0, 12, {TAP});
            lead.hp = hp;
        }
        game.eparty[0] = creature(9, 2, {TAP});
        game.trainer = true;
        enter();
        ASSERT_TRUE(exists<Battle>());
        EXPECT_EQ(battle().menu, BATTLE_ALL_FAINTED) << hp;
        step(30);
        if (hp == NONE) screenshot("battle_nobody_can_fight");
        finish();
        EXPECT_EQ(current_room(), rm_houses_1) << hp;
    }
}

TEST_F(Battles, TheLostMonstersModeGoesOnWhileAnyoneIsLeft) {
    game.game_mode = GAME_MODE_LOST_MONSTERS;
    // Row 40 lies outside the party, so the party can lose while it lives. It then takes the
    // lead's place and the fallen are gone; losing it as well leaves nobody, and the game is over.
    game.monsters[1] = game.monsters[2] = game.monsters[40] = creature(3, 5, {TAP});
    game.monsters[1].hp = game.monsters[2].hp = 0;
    lose();
    finish();
    EXPECT_EQ(party_count(), 1);
    EXPECT_EQ(lead.species, 3);
    EXPECT_FALSE(game.game_over);

    lose();
    finish();
    EXPECT_TRUE(game.game_over);
    EXPECT_EQ(current_room(), rm_houses);
}

TEST_F(Battles, EachSparkleFrameShowsForSixDrawsAlsoAfterTheSparkleStartsOver) {
    MonsterSpawn& spawn = create_with<MonsterSpawn>(0, 0, [](MonsterSpawn& made) {
        made.sprite_index = spr_monster_spawnin_wild;
        made.sparkle = spr_dark_reveal;
    });
    ASSERT_TRUE(step_until([&] { return spawn.sprite_index == spr_dark_reveal; }));
    ASSERT_TRUE(step_until([&] { return spawn.sprite_index == spr_unique_reveal; }));
    // The step that brought the sprite on counts as the first draw, so five more make six and move
    // the image from 0 to 1.
    for (int draw = 1; draw < 6; ++draw) {
        EXPECT_EQ(spawn.image_index, 0) << "draw " << draw;
        step();
    }
    EXPECT_EQ(spawn.image_index, 1);
}

TEST_F(Battles, HoldingConfirmHurriesALine) {
    game.trainer = true;
    begin();
    choose(COMMAND_RUN);
    hold_key(KEY_ENTER, 44);
    EXPECT_EQ(battle().menu, BATTLE_NOT_POSSIBLE);
    step(5);
    EXPECT_EQ(battle().menu, BATTLE_COMMAND);
}

}  // namespace
}  // namespace vorlani
