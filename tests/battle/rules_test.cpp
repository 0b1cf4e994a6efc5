/*
 * Tests the rules of battle apart from the screens and menus. The formulas are called directly
 * with numbers, while growth, turn order and moves work on creatures in game and on a Field that
 * says who stands where. Most tests of moves go through act, which plans one move for the player's
 * lead, resolves it at once and leaves the resulting lines in messages. State is kept between
 * calls of act, and several tests rely on that to see what one action does to the next.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/battle_fixture.h"
#include "battle/rules/action.h"
#include "battle/rules/formulas.h"
#include "battle/rules/growth.h"
#include "battle/rules/turn_order.h"
#include "foundation/localization.h"

namespace vorlani {
namespace {

using testing::HasSubstr;

TEST(BattleFormulas, DamageAndHealing) {
    EXPECT_EQ(damage_of({.level = 50, .power = 80, .attack = 110, .defense = 100}), 41);
    // The last four factors multiply to 5.1. Rounding the plain hit first would give 41 * 5.1 =
    // 209, so 208 shows that rounding comes last.
    EXPECT_EQ(damage_of({50, 80, 110, 100, 2, 1.5, 2, 0.85}), 208);
    EXPECT_EQ(players_damage(20, DIFFICULTY_NORMAL), 22);
    EXPECT_EQ(players_damage(20, DIFFICULTY_HARD), 17);
    EXPECT_EQ(healing_of(50, 60, 1.5, 1.25), 72);
}

TEST(BattleFormulas, Accuracy) {
    struct Case {
        int accuracy, stage, evasion, highest_roll_that_lands;
    };
    // Each case is checked on both sides of its limit: with accuracy 90 a roll of 91 lands and 92
    // misses. A limit of 100 has no higher roll to try, so its second half is skipped. The last
    // case shows that even the worst stages leave a move some chance.
    for (const Case& c : {Case{100, 0, 0, 100}, {90, 0, 0, 91}, {100, -6, 0, 26}, {100, 0, 2, 51}, {1, -6, 6, 2}}) {
        EXPECT_TRUE(move_lands(c.accuracy, c.stage, c.evasion, c.highest_roll_that_lands));
        if (c.highest_roll_that_lands == 100) continue;
        EXPECT_FALSE(move_lands(c.accuracy, c.stage, c.evasion, c.highest_roll_that_lands + 1));
    }
}

TEST(BattleFormulas, FleeingAndCatching) {
    struct Case {
        double hp;
        int when_fast, when_slow;
    };
    // The pairs 66 and 65, and 30 and 29, stand on either side of a step in the chance. 99.6 out
    // of 100 still counts as full health.
    for (const Case& c : {Case{99.6, 100, 75}, {66, 80, 50}, {65, 50, 50}, {30, 50, 50}, {29, 25, 25}}) {
        EXPECT_EQ(flee_chance(c.hp, 100, true), c.when_fast) << c.hp;
        EXPECT_EQ(flee_chance(c.hp, 100, false), c.when_slow) << c.hp;
    }
    EXPECT_DOUBLE_EQ(catch_value(10, 100, ITEM_CAPTAL, 1, 11), 1.2);
    EXPECT_DOUBLE_EQ(catch_value(100, 100, ITEM_FIRST_TURN_CAPTAL, 1, 11), 0.6);
    EXPECT_DOUBLE_EQ(catch_value(100, 100, ITEM_FIRST_TURN_CAPTAL, 2, 11), 0.3);
    EXPECT_GE(catch_value(100, 100, ITEM_SURE_CAPTAL, 2, 11), 1);
    EXPECT_GE(catch_value(100, 100, ITEM_CAPTAL, 2, 4), 1);
}

TEST(BattleFormulas, Rewards) {
    EXPECT_EQ(experience_award(10, false, 1, DIFFICULTY_NORMAL), 486);
    EXPECT_EQ(experience_award(10, true, 1, DIFFICULTY_HARD), 648);
    EXPECT_EQ(shared_experience(486, 2, DIFFICULTY_NORMAL), 243);
    EXPECT_EQ(shared_experience(432, 2, DIFFICULTY_HARD), 151);
    // With nobody to share, the result is 0 and not a division by zero.
    EXPECT_EQ(shared_experience(486, 0, DIFFICULTY_NORMAL), 0);
    EXPECT_DOUBLE_EQ(money_reward(500, 4, DIFFICULTY_NORMAL), 1000);
    EXPECT_DOUBLE_EQ(money_reward(500, 4, DIFFICULTY_HARD), 500);
}

class BattleRules : public BattleFixture {
protected:
    BattleRules() {
        use_plain_moves();
        // All four creatures are alike, so whatever a test changes is what decides the outcome.
        for (int row : {0, 1}) game.monsters[row] = game.eparty[row] = creature(0, 40, {TAP});
        game.monsters[0].nickname = "Ada";
    }

    /// The player's lead uses the move against the enemy's.
    ActionResult act(const move_record& move) {
        // The move is copied into the CUSTOM row, which replaces anything a test wrote there
        // before. Planning it anew also means that a move kept from an earlier call is not what
        // gets resolved.
        movedex[CUSTOM] = move;
        field.plan_move(SIDE_PLAYER, CUSTOM);
        messages[0] = own.move_msg;
        return resolve_action(field, messages);
    }

    Field field;
    Messages messages;
    // Refers into field, so field has to be declared above it.
    SideState& own = field.sides[SIDE_PLAYER];
    monster_record &user = game.monsters[0], &target = game.eparty[0];
};

TEST_F(BattleRules, ExperienceRaisesLevelsAndHealthUpToTheLimit) {
    monster_record mon = creature(0, 4, {});
    mon.experience = 50;
    mon.hp -= 3;
    // 50 + 200 = 250 points pay for two levels and leave 61, so the two cost 189 together. The 3
    // points of missing health stay missing while the maximum grows.
    EXPECT_EQ(gain_experience(mon, 200), 2);
    EXPECT_EQ(mon.experience, 61);
    EXPECT_EQ(mon.hp, max_hp(mon) - 3);

    mon.level = 99;
    // From level 99 there is one level to gain; the points left over are dropped and not stored.
    EXPECT_EQ(gain_experience(mon, 5'000'000), 1);
    EXPECT_EQ(mon.experience, 0);
}

TEST_F(BattleRules, AffinityGoesWhereThereIsRoomAndDarkCreaturesDoNotGrow) {
    // These add up to 297, with room in the third alone. A gain of 4 must stop at the total
    // allowed instead of passing it.
    user.affinity = {50, 50, 47, 50, 50, 50};
    gain_affinity(user, 4);
    EXPECT_EQ(affinity_total(user), MAX_AFFINITY_TOTAL);
    EXPECT_EQ(user.bond, 100);

    EXPECT_TRUE(evolves_at(target, 100));
    target.variant = VARIANT_DARK;
    gain_affinity(target, 4);
    EXPECT_EQ(affinity_total(target), 0);
    EXPECT_FALSE(evolves_at(target, 100));
}

TEST_F(BattleRules, PriorityThenSpeedOpensARoundAndTiesGoToTheEnemy) {
    // The steps build on each other, and each overturns the one before: equal speed favours the
    // enemy, a speed stage the player, paralysis outweighs that stage, and priority outweighs
    // speed altogether.
    for (Side side : {SIDE_PLAYER, SIDE_ENEMY}) field.plan_move(side, TAP);
    EXPECT_EQ(first_to_act(field), SIDE_ENEMY);
    own.battle_stats[STAGE_SPEED] = 1;
    EXPECT_EQ(first_to_act(field), SIDE_PLAYER);
    user.status = STATUS_PARALYZE;
    EXPECT_EQ(first_to_act(field), SIDE_ENEMY);
    movedex[CUSTOM].priority = 1;
    field.plan_move(SIDE_PLAYER, CUSTOM);
    EXPECT_EQ(first_to_act(field), SIDE_PLAYER);
}

TEST_F(BattleRules, DoubleBattlesWeighWholeTeams) {
    field.battler1 = field.ebattler1 = 1;
    const auto order = [&](int second_enemys_move) {
        for (Side side : ALL_SIDES) field.plan_move(side, side == SIDE_ENEMY_SECOND ? second_enemys_move : TAP);
        PerSide<Side> acted{};
        // Stores the side in acted and clears its move in one step. A side whose move is NONE has
        // had its turn, so the next call picks among the others; without this the same side would
        // come up four times.
        for (Side& side : acted) field.sides[side = next_to_act_in_double(field)].monster_attack = NONE;
        return acted;
    };
    EXPECT_EQ(order(TAP), (PerSide<Side>{SIDE_ENEMY_SECOND, SIDE_ENEMY, SIDE_PLAYER_SECOND, SIDE_PLAYER}));
    own.battle_stats[STAGE_SPEED] = 1;
    // One faster creature carries its partner along: the player's second is no faster than the
    // enemies, yet acts before them.
    EXPECT_EQ(order(TAP), (PerSide<Side>{SIDE_PLAYER, SIDE_PLAYER_SECOND, SIDE_ENEMY_SECOND, SIDE_ENEMY}));
    movedex[CUSTOM].priority = 1;
    // Priority counts for its own side alone. The second enemy opens the round, the faster team
    // follows, and the first enemy still comes last.
    EXPECT_EQ(order(CUSTOM), (PerSide<Side>{SIDE_ENEMY_SECOND, SIDE_PLAYER, SIDE_PLAYER_SECOND, SIDE_ENEMY}));
}

TEST_F(BattleRules, ProtectionIsUsedUpAndWearsThin) {
    field.sides[SIDE_ENEMY].condition = CONDITION_PROTECTED;
    EXPECT_EQ(act(movedex[TAP]), ActionResult::MISSED);
    EXPECT_THAT(messages.shown(), HasSubstr("blocked"));
    // The first hit used up the enemy's protection, so the same move now gets through.
    EXPECT_EQ(act(movedex[TAP]), ActionResult::HURT);

    // After three protections in a row the next one fails, and that failure sets the count back to
    // 0.
    own.protects = 3;
    EXPECT_EQ(act({.protects = true}), ActionResult::MISSED);
    EXPECT_EQ(own.protects, 0);
    EXPECT_EQ(own.condition, CONDITION_NONE);
}

TEST_F(BattleRules, SomeMovesWorkOnlyFirstAndSomeCostTheNextAction) {
    EXPECT_EQ(act({.first_turn_only = true}), ActionResult::LANDED);
    EXPECT_EQ(act({.first_turn_only = true}), ActionResult::MISSED);

    EXPECT_EQ(act({.recharges = true}), ActionResult::LANDED);
    user.status = STATUS_BURN;
    // The miss comes from the rest still owed for the recharging move before it.
    EXPECT_EQ(act({.cures = true}), ActionResult::MISSED);
    EXPECT_EQ(user.status, STATUS_NONE) << "a cure works even on a miss";
}

TEST_F(BattleRules, SleepLastsFourActionsAtMostAndTheMoveIsKept) {
    // The length of a sleep is random, hence 30 naps. At most four actions are lost; the one that
    // wakes the creature is not a miss but does not attack either, so its move stays pending and
    // the target ends up unhurt after all naps.
    for (int nap = 0; nap < 30; ++nap) {
        user.status = STATUS_SLEEP;
        int lost = 0;
        while (act(movedex[TAP]) == ActionResult::MISSED) ASSERT_LE(++lost, 4);
        EXPECT_EQ(user.status, STATUS_NONE);
        EXPECT_TRUE(own.pending());
    }
    EXPECT_EQ(target.hp, max_hp(target));
}

TEST_F(BattleRules, AMoveStoppedByParalysisSaysWhy) {
    user.status = STATUS_PARALYZE;
    std::set<std::string> lines;
    // Paralysis stops a move by chance, so it is tried 40 times. The set folds equal lines into
    // one, and the check then demands that a stop happened at least once and gave the same reason
    // each time.
    for (int action = 0; action < 40; ++action) {
        if (act(movedex[TAP]) == ActionResult::MISSED) lines.insert(messages.shown());
    }
    EXPECT_THAT(lines, testing::ElementsAre("Ada is paralyzed and can't move!"));
}

TEST_F(BattleRules, AMoveThatCannotWorkSaysWhy) {
    EXPECT_EQ(act({.first_turn_only = true}), ActionResult::LANDED);
    EXPECT_EQ(act({.first_turn_only = true}), ActionResult::MISSED);
    EXPECT_EQ(messages.shown(), "That move only works on the first turn after coming out.");

    // Searches the tables for a pairing with no effect instead of naming one, so the test holds
    // when the tables change. The first match ends it, and finding none is a failure, not a silent
    // pass.
    for (int species = 0; species < monster_count; ++species) {
        const species_record& kind = mondex[species];
        for (int element = 0; element < ELEMENT_COUNT; ++element) {
            if (TYPE_EFF(Element(element), kind.element1, kind.element2) != 0) continue;
            target = creature(species, 40, {TAP});
            EXPECT_EQ(act({.element = Element(element)}), ActionResult::MISSED);
            EXPECT_EQ(messages.shown(), "That element has no effect on " + field.name(SIDE_ENEMY) + ".");
            return;
        }
    }
    FAIL() << "no element leaves any kind untouched";
}

TEST_F(BattleRules, OnlyAHealOfNothingIsCalledFullHealth) {
    // The shown health still lags above the real one, so the heal seems to take some away.
    user.hp = 1;
    own.new_health = max_hp(user);
    act({.heal_power = 1});
    EXPECT_EQ(messages.shown(), "Ada got a little health back.");
}

TEST_F(BattleRules, EveryEffectGetsItsLineInOrder) {
    user.hp = own.new_health = max_hp(user);
    target.status = STATUS_POISON;
    // Attack is already at its limit, so the rise of 1 leaves the stage as it was but is still
    // announced. A line holds up to three changes here, which puts evasion on one of its own, and
    // a rise of 2 reads like a rise of 1.
    own.battle_stats[STAGE_ATTACK] = MAX_STAGE;
    act({.heal_power = 50,
         .status_chance = 100,
         .status = STATUS_SLEEP,
         .stage_chance = 100,
         .user_stages = {1, -1, 0, 0, 2, 1, 0},
         .recoils = true,
         .recoil_percent = 25});

    std::vector<std::string> lines{messages.shown()};
    while (messages.show_next()) lines.push_back(messages.shown());
    EXPECT_THAT(lines, testing::ElementsAre("Ada is already at full health.", HasSubstr("is already poisoned"),
                                            "Ada's Attack rose, Defense fell, Speed rose!", "Ada's evasion rose!",
                                            "Ada hurt itself doing that!"));
    EXPECT_EQ(own.battle_stats, (PerStage<int>{MAX_STAGE, -1, 0, 0, 2, 1, 0}));
    // The recoil is a quarter of full health, taken from a creature that the heal found full.
    EXPECT_EQ(user.hp, max_hp(user) * 0.75);
}

TEST_F(BattleRules, StageChangesShareOneLineInEachLanguage) {
    struct Case {
        int language;
        std::string_view said;
    };
    for (const Case& c : {Case{LANG_ENGLISH, "Ada's Attack rose, Defense fell, Speed rose!"},
                          {LANG_JAPANESE, "Adaの こうげきが上がった、ぼうぎょが下がった、すばやさが上がった！"},
                          {LANG_SPANISH, "Ada: ¡sube su Ataque, baja su Defensa, sube su Velocidad!"},
                          {LANG_PORTUGUESE, "Ada: Ataque subiu, Defesa caiu, Velocidade subiu!"},
                          {LANG_FRENCH, "Ada: son Attaque monte, sa Défense baisse, sa Vitesse monte!"},
                          {LANG_KOREAN, "Ada의 공격이 올랐다, 방어가 떨어졌다, 스피드가 올랐다!"}}) {
        set_language(c.language);
        // Drops the lines of the previous language. The stages keep adding up from case to case,
        // but the wording follows the change asked for and not the stage reached.
        messages = {};
        act({.stage_chance = 100, .user_stages = {1, -1, 0, 0, 2, 0, 0}});
        EXPECT_EQ(messages.shown(), c.said) << c.language;
    }
}

TEST_F(BattleRules, HitLinesAreWholeSentencesInEachLanguage) {
    struct Case {
        int language;
        double multiplier;
        bool critical;
        std::string_view said;
    };
    // A critical hit is not added as a second line: hit_line picks a wording for both facts
    // together, which in Spanish moves the exclamation to the second half.
    for (const Case& c : {Case{LANG_ENGLISH, 2, false, "That hit a weak spot!"},
                          {LANG_ENGLISH, 0.5, false, "That barely stung..."},
                          {LANG_JAPANESE, 2, false, "弱点をついた！"},
                          {LANG_JAPANESE, 0.5, false, "あまり きいていない…"},
                          {LANG_SPANISH, 2, false, "¡Dio en un punto débil!"},
                          {LANG_SPANISH, 2, true, "Dio en un punto débil, ¡y fue crítico!"},
                          {LANG_KOREAN, 2, true, "약점을 찔렀다! 게다가 급소에 맞았다!"},
                          {LANG_KOREAN, 0.5, true, "간지러운 정도였다... 급소에 맞았는데도."},
                          {LANG_FRENCH, 2, false, "En plein point faible!"}}) {
        set_language(c.language);
        EXPECT_EQ(hit_line(c.multiplier, c.critical), c.said) << c.language;
    }
    set_language(LANG_ENGLISH);
    // A plain hit has nothing to report, and the empty text says so.
    EXPECT_EQ(hit_line(1, false), "");
}

}  // namespace
}  // namespace vorlani
