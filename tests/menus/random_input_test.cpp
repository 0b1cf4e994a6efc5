/*
 * Presses random buttons in the menus and checks along the way that nothing was lost, made or
 * wrongly paid for. The input comes as keys, pad buttons or touches, which the test parameter
 * chooses together with the edition. One test goes through a list of screens again and again; the
 * other stays in the party screens of a battle. Both compare a snapshot of the belongings from
 * before with one from after.
 */
#include <random>
#include <set>

#include "foundation/edition.h"
#include "frontend/neighbours.h"
#include "menus/bag.h"
#include "menus/creature_screens_fixture.h"
#include "menus/device.h"
#include "menus/info_screen.h"
#include "menus/options.h"
#include "menus/party_screen.h"
#include "menus/pause_menu.h"
#include "menus/species_index.h"

namespace vorlani {
namespace {

struct Control {
    int key;
    PadButton pad;
    Point touch;
};
constexpr Control UP{KEY_UP, PAD_UP, {31, 76}}, DOWN{KEY_DOWN, PAD_DOWN, {31, 120}};
constexpr Control LEFT{KEY_LEFT, PAD_LEFT, {10, 96}}, RIGHT{KEY_RIGHT, PAD_RIGHT, {54, 96}};
constexpr Control CONFIRM{KEY_ENTER, PAD_FACE_1, {214, 94}}, BACK{KEY_BACKSPACE, PAD_FACE_2, {238, 110}};
constexpr Control MENU{KEY_ESCAPE, PAD_START, {8, 130}};
/// Mostly onward, so that a run gets deep into a screen before it backs out.
constexpr Control HABITS[] = {UP,      UP,      DOWN,    DOWN,    DOWN,    LEFT,    RIGHT, RIGHT, RIGHT,
                              CONFIRM, CONFIRM, CONFIRM, CONFIRM, CONFIRM, CONFIRM, BACK,  MENU};

enum class Hands { KEYBOARD, PAD, TOUCH };

/// What the player owns. Every creature of these runs is of another species, which no menu changes.
struct Belongings {
    // A multiset ignores order, so moving creatures about keeps it equal, while a lost, doubled or
    // changed one does not.
    std::multiset<int> creatures;
    std::array<int, ITEM_COUNT> items{};
    int money = game.moni;

    Belongings() {
        for (const monster_record& mon : game.monsters)
            if (!mon.empty()) creatures.insert(mon.species);
        // A creature waiting in the outbox is outside game.monsters and would otherwise look lost.
        if (!game.obc_outbox.empty()) creatures.insert(game.obc_outbox.species);
        for (int item = 0; item < ITEM_COUNT; ++item) items[item] = inv_count(item);
    }
};

class RandomInputLong : public CreatureScreensFixture, public testing::WithParamInterface<std::pair<Hands, bool>> {
public:
    RandomInputLong() {
        edition = {.PC = false, .MOBILE = !GetParam().second, .HANDHELD_PORT = GetParam().second};
        give_party({0, 3, 6, 9, 12}, 40);
        // With the five in the party this makes thirty creatures, the 25 here going to storage,
        // and no species twice.
        for (int species = 20; species < 45; ++species) ADD_PLAYER_MONSTER(species, species, true);
        game.quest[QUEST_MAIN] = 30;
        creatures = Belongings().creatures;
    }

    /// Entering a room would take back any second go-home item.
    static void restock() {
        for (int item = 0; item < ITEM_COUNT; ++item)
            if (!inv_hasitem(item)) inv_giveitem(item, item == ITEM_RETURN_HOME ? 1 : 2);
        game.moni = 2'000;
    }

    int roll(int count) { return dice() % count; }

    void press(const Control& control) {
        switch (GetParam().first) {
            case Hands::KEYBOARD: return press_key(control.key);
            case Hands::PAD: return press_pad(control.pad);
            case Hands::TOUCH: return tap(control.touch.x, control.touch.y);
        }
    }

    /// Now and then a second key is down in the same frame.
    void fumble() {
        constexpr int STRAYS[] = {'M', 'E', 'Q', 'W', 'S', 'A', 'D', KEY_TAB};
        const int stray = STRAYS[roll(std::size(STRAYS))];
        set_key(stray, GetParam().first == Hands::KEYBOARD && roll(8) == 0);
        // Of the seventeen entries six confirm, while back and menu have one each.
        press(HABITS[roll(std::size(HABITS))]);
        set_key(stray, false);
    }

    void check_creatures() {
        // A lifted creature is in neither a party row nor a box, so the comparison cannot hold
        // until it is put down.
        if (creature_lifted()) return;
        ASSERT_EQ(Belongings().creatures, creatures);
        ASSERT_FALSE(game.monsters[0].empty());
        for (int row = 0; row < party_count(); ++row) ASSERT_FALSE(game.monsters[row].empty());
        for (const monster_record& mon : game.monsters) ASSERT_LE(mon.hp, max_hp(mon));
    }

    void fumble_and_check() {
        const Belongings before;
        // Read before the press, because the press may leave the screen, and what it cost belongs
        // to the screen it was made on.
        const PauseScreen screen = game.pause;
        visited.insert(screen);
        fumble();
        const Belongings after;
        int paid = 0, used = 0;
        for (int item = 0; item < ITEM_COUNT; ++item) {
            // Gains and losses are summed apart, so an item used up cannot hide one received. Two
            // more of an item priced 100 make 200, to be matched by the money.
            paid += std::max(0, after.items[item] - before.items[item]) * itemdex[item].price;
            used += std::max(0, before.items[item] - after.items[item]);
        }
        ASSERT_EQ(before.money - after.money, paid);
        ASSERT_TRUE(paid == 0 || screen == PAUSE_SHOP);
        ASSERT_LE(used, screen == PAUSE_BAG || screen == PAUSE_ITEM_TARGET ? 1 : 0) << screen;
        check_creatures();
    }

    /// A run ends short of logging off, which the handheld does straight from the pause menu.
    static bool in_menus() {
        return game.pause != PAUSE_NONE && game.pause != (edition.HANDHELD_PORT ? PAUSE_MAIN_MENU : PAUSE_LOG_OFF);
    }

    void back_out() {
        // The storage does not close with a creature in hand, so random presses go on until it is
        // put down. The limit turns a locked screen into a failure instead of an endless loop.
        for (int presses = 0; presses < 2000 && creature_lifted(); ++presses) fumble();
        for (int presses = 0; presses < 12 && game.pause != PAUSE_NONE; ++presses) {
            press(MENU);
            // A window size on trial does not listen to the menu key.
            if (game.pause == PAUSE_OPTIONS) step(10 * FRAMES_PER_SECOND);
        }
        ASSERT_EQ(game.pause, PAUSE_NONE);
        check_creatures();
    }

    // The seeds run from 0 for the keyboard on mobile to 4 for touch, so every pairing below has
    // its own repeatable sequence.
    std::mt19937 dice{static_cast<unsigned>(GetParam().first) * 2 + GetParam().second};
    std::multiset<int> creatures;
    std::set<PauseScreen> visited;
};

TEST_P(RandomInputLong, NoScreenLocksOrMakesOrLosesAnything) {
    void (*const openers[])() = {
        open_pause_menu,
        open_device,
        open_party_screen,
        open_bag,
        open_options,
        [] {
            open_options();
            game.pause = PAUSE_CONTROLS;
        },
        open_species_index,
        open_storage,
        TUTORIAL_OPEN,
        [] { open_info_screen(0); },
        [] {
            open_storage();
            // The search has no bound and relies on the constructor having stored more creatures
            // than the party can take in.
            int row = PARTY_SIZE;
            while (game.monsters[row].empty()) ++row;
            open_stored_info_screen(row);
        },
        [] {
            game.shop = shop_default;
            open_shop();
        },
        [] { use_terminal(CodeCenter::TRADE); },
        [] { use_terminal(CodeCenter::BATTLE); },
    };
    // Fourteen openers make 560 runs, 40 for each.
    for (int run = 0; run < 40 * std::ssize(openers); ++run) {
        SCOPED_TRACE(run);
        restock();
        openers[run % std::size(openers)]();
        for (int presses = 0; presses < 150 && in_menus(); ++presses) {
            // A copied team code would start a battle.
            platform.clipboard = game.obc_outbox_code;
            // A fatal assertion leaves only the function it is in, so the macro is what stops the
            // test here.
            ASSERT_NO_FATAL_FAILURE(fumble_and_check());
        }
        ASSERT_NO_FATAL_FAILURE(back_out());
        // The go-home item takes the input for a moment.
        ASSERT_TRUE(step_until([] { return !game.interacting; }));
        step(25);
    }
    // Without these screens among the visited, the presses may have got nowhere and the checks
    // above would prove little.
    for (PauseScreen screen : {PAUSE_SPECIES_DETAIL, PAUSE_ID_CARD, PAUSE_WORLD_MAP, PAUSE_ITEM_TARGET, PAUSE_NICKNAME})
        EXPECT_TRUE(visited.contains(screen)) << screen;
}

TEST_P(RandomInputLong, NorDoThePartyScreensInABattle) {
    restock();
    meet_wild_creature();
    const Belongings before;
    std::set<BattleState> states;
    for (int presses = 0; presses < 3000; ++presses) {
        // The wild creature strikes after every switch, and must never win.
        for (monster_record& mon : party()) heal(mon);
        // The wild one is healed too, since its fainting could end the battle that is asserted to
        // go on below.
        heal(game.eparty[0]);
        states.insert(battle().menu);
        if (battle().menu == BATTLE_PARTY || battle().menu == BATTLE_PARTY_INFO) {
            fumble();
        } else {
            // Outside the party screens the command is steered to the party, so that confirm leads
            // back there.
            if (battle().menu == BATTLE_COMMAND) battle().command = COMMAND_PARTY;
            press(CONFIRM);
        }
        ASSERT_TRUE(exists<Battle>());
        ASSERT_NO_FATAL_FAILURE(check_creatures());
    }
    EXPECT_TRUE(states.contains(BATTLE_PARTY_INFO) && states.contains(BATTLE_SWITCH_IN));
    EXPECT_EQ(Belongings().items, before.items);
    EXPECT_EQ(game.moni, before.money);
    for (int presses = 0; presses < 600 && battle().menu != BATTLE_COMMAND; ++presses) press(BACK);
    wait_for_battle();
}

// Touch is paired with the mobile edition alone, as the handheld has no touch buttons to tap.
INSTANTIATE_TEST_SUITE_P(, RandomInputLong,
                         testing::Values(std::pair{Hands::KEYBOARD, false}, std::pair{Hands::TOUCH, false},
                                         std::pair{Hands::PAD, false}, std::pair{Hands::KEYBOARD, true},
                                         std::pair{Hands::PAD, true}));

}  // namespace
}  // namespace vorlani
