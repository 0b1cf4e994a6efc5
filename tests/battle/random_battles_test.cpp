/*
 * Plays thousands of random battles with random keys to find states that get stuck or lose count
 * of creatures. For each battle prepare fills game with a random party, opponents and settings for
 * one Form, and play_to_the_end presses keys until the map is back. Health is checked on the way,
 * and the number of creatures owned is compared with the one before the battle. The battles of a
 * seed run one after another in the same game, so prepare has to reset what the previous one could
 * have changed.
 */
#include "battle/battle_fixture.h"
#include "data/party.h"
#include "foundation/chance.h"

namespace vorlani {
namespace {

constexpr int BATTLES_TO_A_SEED = 400;
constexpr int FRAME_LIMIT = 200'000;

enum Form { WILD, TRAINER, SCRIPTED, DOUBLE, WILD_DOUBLE, SHARE_CODE, WILD_ON_MAP, TRAINER_ON_MAP, FORM_COUNT };

int creatures_owned() {
    return MONSTER_ROWS - static_cast<int>(std::ranges::count_if(game.monsters, &monster_record::empty));
}

/// Any species with any moves, short of mana so that fights run dry as well.
monster_record random_creature(int level) {
    // The clamp matters at the low end: level 2 with a roll of -3 would be -1 and becomes 1.
    monster_record mon =
        BattleFixture::creature(range(0, monster_count - 1), std::clamp(level + range(-3, 3), 1, 120), {});
    // Counting down to 0 fills at least the first slot and leaves no gap between filled ones.
    for (int slot = range(0, MOVE_SLOTS - 1); slot >= 0; --slot)
        mon.moves[slot] = {range(0, MOVE_COUNT - 1), range(1, 6)};
    mon.experience = range(0, exp_needed(mon.level) - 1);
    if (chance(20)) mon.variant = one_of({VARIANT_FIRST_UNIQUE, VARIANT_DARK});
    if (chance(15)) mon.status = static_cast<Status>(range(STATUS_BURN, STATUS_PARALYZE));
    return mon;
}

class RandomBattlesLong : public BattleFixture, public testing::WithParamInterface<int> {
protected:
    void prepare(Form form) {
        const int level = range(2, 104);
        game.monsters = {};
        for (int row = range(0, PARTY_SIZE - 1); row >= 0; --row) game.monsters[row] = random_creature(level);
        // Starts at 1 so that the lead keeps its health and somebody can open the battle.
        for (int row = 1; row < party_count(); ++row) {
            if (chance(15)) game.monsters[row].hp = 0;
        }
        // The first row past the party, so some battles are lost with a creature still in storage.
        if (chance(30)) game.monsters[PARTY_SIZE] = random_creature(level);

        game.trainer = form != WILD && form != WILD_ON_MAP && form != WILD_DOUBLE;
        game.double_battle = form == DOUBLE || form == WILD_DOUBLE;
        game.obc_battle_active = form == SHARE_CODE;
        game.quest_battle = form == SCRIPTED ? QUEST_MASTERS : NONE;
        game.world_battle = form == WILD_ON_MAP || form == TRAINER_ON_MAP;
        const int enemies = game.trainer ? range(1, PARTY_SIZE) : form == WILD_DOUBLE ? 2 : 1;
        for (int row = 0; row < enemies; ++row) game.eparty[row] = random_creature(level);

        game.area = 11;
        game.game_difficulty = range(DIFFICULTY_EASY, DIFFICULTY_HARD);
        game.game_mode = chance(20) ? GAME_MODE_LOST_MONSTERS : GAME_MODE_NORMAL;
        game.battle_toggle = chance(90);
        game.AUTOSAVE = false;
        game.inv = {};
        for (int item : {ITEM_CAPTAL, ITEM_HEALING_CAPTAL, ITEM_SURE_CAPTAL, ITEM_DARK_CAPTAL, ITEM_EXP_ORB}) {
            if (chance(40)) inv_giveitem(item, range(1, 3));
        }
        if (game.world_battle) create<WorldBattlePoints>(0, 0);
        create<BattleTransition>(0, 0);
    }

    void play_a_little() {
        // Most of a battle is spent waiting, which proves nothing.
        int& timer = battle().alarm[Battle::TIMER_MESSAGE];
        // The wait is shortened, not skipped, so the timer still runs out in the usual way.
        if (timer > 30 && chance(50)) timer = 30;
        press_key(chance(50) ? KEY_ENTER
                             : one_of({KEY_UP, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_BACKSPACE, KEY_TAB}));
    }

    static bool health_is_sound() {
        const auto sound = [](const monster_record& mon) { return mon.hp >= 0 && mon.hp <= max_hp(mon); };
        return std::ranges::all_of(party(), sound) && std::ranges::all_of(game.eparty, sound);
    }

    void play_to_the_end() {
        const int owned = creatures_owned(), in_party = party_count();
        const bool losses_are_final = game.game_mode == GAME_MODE_LOST_MONSTERS && !game.obc_battle_active;
        bool caught = false, lost = false;

        ASSERT_TRUE(step_until(exists<Battle>));
        for (int frames = 0; exists<Battle>(); frames += 2) {
            ASSERT_LT(frames, FRAME_LIMIT) << "stuck in state " << battle().menu;
            ASSERT_TRUE(health_is_sound());
            // Read before the keys are pressed, because a press can end the battle and battle()
            // would then have nothing to return. The values from the last pass are the ones that
            // count.
            caught = battle().capture == Attempt::SUCCEEDED;
            lost = battle().menu == BATTLE_GAME_OVER;
            play_a_little();
        }
        ASSERT_TRUE(step_until([] { return !exists<BattleExit>() && !exists<BattleTransition>(); }));
        ASSERT_TRUE(health_is_sound());
        // A catch adds one, and a final loss takes the whole party, fallen members included. With
        // 4 owned and 3 of them in the party, a catch must leave 5 and a final loss 1.
        ASSERT_EQ(creatures_owned(), owned + caught - (lost && losses_are_final ? in_party : 0));
        ASSERT_NE(current_room(), rm_battle);
    }
};

TEST_P(RandomBattlesLong, EndWithEveryCreatureAccountedFor) {
    // The seed has to be set before randomize, so that a failing run can be repeated.
    platform.seed = GetParam();
    randomize();
    for (int number = 0; number < BATTLES_TO_A_SEED; ++number) {
        SCOPED_TRACE(number);
        prepare(static_cast<Form>(number % FORM_COUNT));
        // An ASSERT inside play_to_the_end leaves just that method. This check stops the loop too,
        // before the next battle starts from a broken state.
        ASSERT_NO_FATAL_FAILURE(play_to_the_end());
    }
}

// The upper end is left out: seeds 1 to 8 with 400 battles each make 3200, or 50 for each form and
// seed.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomBattlesLong, testing::Range(1, 9));

}  // namespace
}  // namespace vorlani
