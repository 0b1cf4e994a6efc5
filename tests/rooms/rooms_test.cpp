/*
 * Runs the game's rooms on the test platform and compares what they do with the story state they
 * were given. Most tests fill in game, enter a room and then look at its entities, at the bag or
 * at the quest stage. Talks are run by calling a character's actions directly, without walking up
 * to them. A few tests set up single instances without changing rooms, and the save tests launch
 * the game again in the middle to load what was written before.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <set>

#include "data/game_state.h"
#include "data/globals.h"
#include "data/new_monsters.h"
#include "foundation/neighbours.h"
#include "foundation/tiles.h"
#include "frontend/saving.h"
#include "menus/field_items.h"
#include "overworld/ambient.h"
#include "overworld/creatures.h"
#include "overworld/doors.h"
#include "overworld/player.h"
#include "overworld/props.h"
#include "overworld/terrain.h"
#include "rooms/map_room.h"
#include "rooms/set_up.h"
#include "runtime/sprite.h"
#include "scenes/catalogue.h"
#include "support/runtime_fixture.h"

namespace vorlani {
namespace {

constexpr Point HOME_DOORSTEP{2576, 3488};
constexpr Point BELOW_MOM{160, 64};
constexpr Point GARYS_YARD{7616, 2560};
constexpr Point IN_THE_STRAIT{6880, 2656};
constexpr Point OFF_FAIRY_ISLAND{9056, 3872};

class RoomsTest : public RuntimeFixture {
public:
    RoomsTest() { start_the_game(); }

    // Separate from the constructor so that a test can launch again. The files in platform memory
    // outlast a launch, which the save tests depend on.
    void start_the_game() {
        launch({.launch = [] { create<Globals>(0, 0); }, .build_room = build_map_room});
    }

    // The start has to be in place before the room changes, since the player is put down there.
    // The 15 frames let the room be built and its first steps run.
    void enter(Room room, Point start) {
        game.start_x = start.x;
        game.start_y = start.y;
        room_goto(room);
        step(15);
    }

    static Character* character(int key) {
        for (Character* found : all_even_asleep<Character>()) {
            if (found->character_key == key) return found;
        }
        return nullptr;
    }

    static void hear_out(Character& talker) {
        // Goes through a copy because an action may change the talker's own list, as Mom's does
        // when it ends up empty.
        for (const NpcBase::Action& action : std::vector(talker.actions)) action(talker);
    }

    std::vector<std::string> complaints() const {
        std::vector<std::string> lines = platform.logged;
        // Keeps only the lines that name a place in a map file, such as "a.map:1", so other
        // logging does not count.
        std::erase_if(lines, [](const std::string& line) { return line.find(".map:") == line.npos; });
        return lines;
    }
};

TEST_F(RoomsTest, ConditionsReadTheStory) {
    game.quest[QUEST_MAIN] = 14;
    game.trainers[19] = TRAINER_REFUSES;
    game.capture_data[3] = CAPTURE_SEEN;
    game.capture_data[6] = CAPTURE_CAUGHT;
    inv_giveitem(ITEM_LOST_MITTEN);
    // Bare names and entries are true when they are not 0, so a refusal of -1 holds while "caught"
    // needs more than a sighting. "and" binds tighter than "or": without brackets stage 14 alone
    // is enough, with them the missing badges decide.
    const std::pair<const char*, bool> cases[] = {
        {"stage in 14..15", true},
        {"quest[0] < 14 or quest[0] > 14", false},
        {"stage<=14 and stage>=14 and stage!=15", true},
        {"trainers[19]", true},
        {"trainers[19] = -1 and not trainers[19] >= 1", true},
        {"item[35] and not item[35] >= 2", true},
        {"caught[3]", false},
        {"caught[6] and species_caught = 1", true},
        {"stage = 14 or game_over and badges", true},
        {"(stage = 14 or game_over) and badges", false},
        {"dark_in_party", false},
    };
    for (const auto& [text, holds] : cases) EXPECT_EQ(Condition::parse(text).holds(story_fact), holds) << text;
    // Each text breaks in its own way: empty, an unknown name, an index out of range, a bracket
    // left open, a missing operator, a range without its end or an unfinished "or".
    for (const char* text : {"", "stages", "quest[99]", "item[8", "stage 3", "stage in 1", "badges or", "(badges"}) {
        EXPECT_THROW(Condition::parse(text), std::invalid_argument) << text;
    }
}

// Adds 1 for an Npc that stays and 10 for one that is removed, so the sum tells which of the two
// happened.
SET_UP(count_visit, Npc& npc) { game.quest[1] += npc.removed() ? 10 : 1; }

TEST_F(RoomsTest, ASetUpRunsEvenWhenItsInstanceIsRemoved) {
    const placed_instance counter{.kind = "Npc", .present = Condition::parse("quest[1] = 0"), .setup = "count_visit"};
    set_up_instance(counter);
    // The first call finds quest[1] at 0 and makes it 1. That breaks the instance's condition, so
    // the second removes its Npc but still adds 10, which gives 11.
    set_up_instance(counter);
    EXPECT_EQ(game.quest[1], 11);
    EXPECT_EQ(all<Npc>().size(), 1u);
}

TEST_F(RoomsTest, OverridesComeBeforeCreationAndTheTeamAfter) {
    // A team is written as species/level pairs, so "14/3,16/4" puts species 16 at level 4 in the
    // second row and leaves the third empty.
    const placed_instance rival{
        .kind = "Trainer",
        .frame = 9,
        .overrides = {{"team", "14/3,16/4"}, {"my_message_key", "7"}, {"FACE_LEFT", "1"}, {"vanish_post_battle", "1"}}};
    set_up_instance(rival);
    const Trainer& trainer = *first<Trainer>();
    EXPECT_EQ(trainer.dir, DIR_LEFT);
    EXPECT_EQ(trainer.npc_image, 9);
    EXPECT_EQ(trainer.my_team[1].species, 16);
    EXPECT_EQ(trainer.my_team[1].level, 4);
    EXPECT_TRUE(trainer.my_team[2].empty());

    // With the battle marked as won, the second rival vanishes and only the first is left.
    game.trainers[7] = 1;
    set_up_instance(rival);
    EXPECT_EQ(all<Trainer>().size(), 1u);
}

TEST_F(RoomsTest, ANameThatMeansNothingIsLoggedWithItsSource) {
    // An unknown kind, an unknown scene and a set-up name given to a Bird must each bring one
    // complaint.
    set_up_instance({.source = "a.map:1", .kind = "Dragon"});
    set_up_instance({.source = "a.map:2", .kind = "CutsceneTrigger", .overrides = {{"script_to_execute", "scene_x"}}});
    set_up_instance({.source = "a.map:3", .kind = "Bird", .setup = "mom"});
    EXPECT_EQ(complaints().size(), 3u);
}

TEST_F(RoomsTest, TheFrontDoorLeadsHomeAndBack) {
    game.quest[QUEST_MAIN] = 7;
    enter(rm_worldmap, HOME_DOORSTEP);
    EXPECT_EQ(game.area, 1);
    EXPECT_FALSE(exists<RoomBlocker>());
    const auto walk_through = [&](int key, Room room) {
        hold_key(key, 8);
        // Waits for the Transfer to be gone as well as for the new room, so the position is read
        // only once the player has been put down.
        ASSERT_TRUE(step_until([&] { return current_room() == room && !exists<Transfer>(); }));
    };
    walk_through(KEY_UP, rm_houses);
    EXPECT_EQ(game.px, 128);
    EXPECT_EQ(game.py, 112);
    EXPECT_TRUE(exists<RoomBlocker>());
    walk_through(KEY_DOWN, rm_worldmap);
    EXPECT_EQ(game.px, HOME_DOORSTEP.x);
    EXPECT_EQ(game.py, HOME_DOORSTEP.y);
}

TEST_F(RoomsTest, TheKittenOnTheRugHasTheColouringItJoinsIn) {
    enter(rm_houses, BELOW_MOM);
    const auto kittens = all_even_asleep<Monster>();
    // Other creatures may be shown in the same room, so the kitten is picked by its species before
    // its palette is compared.
    const auto kitten =
        std::ranges::find_if(kittens, [](const Monster* it) { return it->image_index == NEKOCHAN_SPECIES; });
    ASSERT_NE(kitten, kittens.end());
    EXPECT_EQ((*kitten)->mon_palette, NEKOCHAN_VARIANT);
}

TEST_F(RoomsTest, ReiAndMomSendThePlayerOff) {
    constexpr int MOM = 0, REI = 2;
    enter(rm_worldmap, HOME_DOORSTEP);
    EXPECT_EQ(character(REI), nullptr);
    EXPECT_EQ(game.characters[REI], 0);

    game.quest[QUEST_MAIN] = 3;
    enter(rm_worldmap, HOME_DOORSTEP);
    // Rei appears only once the stage has reached 3, and hearing him out moves it to 4, the stage
    // at which Mom packs the bag.
    hear_out(*character(REI));
    EXPECT_EQ(game.quest[QUEST_MAIN], 4);

    // Each entry before the talk packs the bag again, but there is only one way home.
    for (int entry = 1; entry <= 2; ++entry) {
        enter(rm_houses, BELOW_MOM);
        EXPECT_EQ(inv_count(ITEM_GOOD_CAPTAL), 2 * entry);
        EXPECT_EQ(inv_count(ITEM_RETURN_HOME), 1);
    }
    hear_out(*character(MOM));
    EXPECT_EQ(game.quest[QUEST_MAIN], 5);
    // Without actions left, talking to her again cannot move the stage on.
    EXPECT_TRUE(character(MOM)->actions.empty());
}

// Mom heals at every entry at this stage, and a heal saves before the room has put the player in their place.
TEST_F(RoomsTest, MomsHealSavesThePlayerWhereTheyCameInAndContinueTwiceFindsThemThere) {
    game.quest[QUEST_MAIN] = 4;
    ADD_PLAYER_MONSTER(0, 5);
    enter(rm_worldmap, HOME_DOORSTEP);
    // This save is made outside the house, so a Continue that took it instead of the later one
    // would put the player in the wrong place.
    ASSERT_TRUE(save());
    // Whatever is saved later holds more play time, so Continue takes the newest.
    const auto play_a_while = [&] { step(2 * FRAMES_PER_SECOND); };
    play_a_while();
    hold_key(KEY_UP, 8);
    ASSERT_TRUE(step_until([] { return current_room() == rm_houses; }));
    step(10);
    // Taken while the Transfer still exists, so it holds the save made by the heal and not yet the
    // one from the end of the fade.
    const auto saved_as_the_door_closed = platform.memory_files.saved;
    ASSERT_TRUE(step_until([] { return !exists<Transfer>(); }));
    const Point inside{first<Player>()->x, first<Player>()->y};

    // The fade's own save at its end would hide the heal's.
    platform.memory_files.saved = saved_as_the_door_closed;
    // Loading enters the house again and so heals and saves again. The second round therefore
    // reads what the first one wrote, and would show a position that went wrong in between.
    for (int continues = 1; continues <= 2; ++continues) {
        start_the_game();
        ASSERT_TRUE(load());
        step();
        EXPECT_EQ((Point{first<Player>()->x, first<Player>()->y}), inside) << "continue " << continues;
        play_a_while();
    }
}

TEST_F(RoomsTest, APlayerMadeWhileTheRoomRunsCanBeSavedWhereItStands) {
    // As a scene does when it flies the player off and sets a stand-in down elsewhere in the room.
    ADD_PLAYER_MONSTER(0, 5);
    enter(rm_worldmap, HOME_DOORSTEP);
    // The new player stands far from the start given to enter, so a save that used the start would
    // bring it back to the doorstep.
    destroy(*first<Player>());
    create<Player>(768.0, 256.0);
    step();
    ASSERT_TRUE(save());
    start_the_game();
    ASSERT_TRUE(load());
    step();
    EXPECT_EQ((Point{first<Player>()->x, first<Player>()->y}), (Point{768, 256}));
}

TEST_F(RoomsTest, RenaTakesTheLanternAndWakesItsFairyOnceGivenAHagstone) {
    constexpr int RENA = 7;
    // Talks twice per visit, and each case makes two visits, so anything handed out more than once
    // would show in the counts.
    const auto visit = [&] {
        enter(rm_houses, BELOW_MOM);
        hear_out(*character(RENA));
        hear_out(*character(RENA));
    };
    game.quest[QUEST_MAIN] = 17;
    inv_giveitem(ITEM_COLD_LANTERN);
    visit();
    visit();
    EXPECT_EQ(inv_count(ITEM_COLD_LANTERN), 0);
    EXPECT_EQ(inv_count(ITEM_FIRE_FAIRY), 0);

    inv_giveitem(ITEM_HAGSTONE);
    // The lantern is long gone from the bag here. The hagstone alone must bring the fairy, only
    // once, and must not be used up.
    visit();
    visit();
    EXPECT_EQ(inv_count(ITEM_FIRE_FAIRY), 1);
    EXPECT_EQ(inv_count(ITEM_HAGSTONE), 1);
}

TEST_F(RoomsTest, TheWelcomeBasketGivesTheStarterThatItShows) {
    constexpr Point BESIDE_THE_BASKET{352, 112};
    for (int starter : {0, 3, 6}) {
        // Clears what the last starter left behind, since the basket goes by the creatures caught
        // and the quest entry would end the loop below at once.
        game.capture_data.fill(CAPTURE_UNSEEN);
        game.monsters.fill({});
        game.quest[QUEST_NUU_STARTER] = 0;
        ADD_PLAYER_MONSTER(starter, 5);
        enter(rm_houses_1, BESIDE_THE_BASKET);
        const auto shown = static_cast<int>(first<Monster>()->image_index);
        // Presses through the talk until the gift is recorded. The limit of 1000 turns a talk that
        // never ends into a failure instead of a hang.
        for (int presses = 0; game.quest[QUEST_NUU_STARTER] == 0 && presses < 1000; ++presses) press_key(KEY_ENTER);
        EXPECT_NE(shown, starter);
        EXPECT_EQ(game.monsters[1].species, shown);
        // The scene must be finished before the next starter's state is written over it.
        ASSERT_TRUE(step_until([] { return !scene_running(); }));
    }
}

TEST_F(RoomsTest, EachFerryLampLightsForItsOwnFamily) {
    for (int species = 114; species <= 129; ++species) {
        game.capture_data.fill(CAPTURE_UNSEEN);
        game.capture_data[species] = CAPTURE_CAUGHT;
        enter(rm_worldmap, HOME_DOORSTEP);
        const auto lamps = all_even_asleep<FairyChecker>();
        ASSERT_EQ(lamps.size(), 4u);
        for (const FairyChecker* lamp : lamps) {
            // An odd image is the lit one. A lamp with target 120 must be lit by 118, 119 and 120
            // and by no other species, so some of the 16 light no lamp at all.
            const bool lit = static_cast<int>(lamp->image_index) % 2 == 1;
            EXPECT_EQ(lit, species <= lamp->target_monster && species >= lamp->target_monster - 2) << species;
        }
    }
}

TEST_F(RoomsTest, FlyGuyOwesThePassHoweverManyDoorsComeFirst) {
    constexpr int FLY_GUY = 16;
    enter(rm_houses, BELOW_MOM);
    hear_out(*character(FLY_GUY));
    EXPECT_FALSE(inv_hasitem(ITEM_FLIGHT_PASS));

    // The whistle is what earns the pass. Entering twice before the talk must neither lose it nor
    // hand out a second one.
    inv_giveitem(ITEM_BIRD_WHISTLE);
    for (int entry = 0; entry < 2; ++entry) enter(rm_houses, BELOW_MOM);
    hear_out(*character(FLY_GUY));
    EXPECT_EQ(inv_count(ITEM_FLIGHT_PASS), 1);

    enter(rm_houses, BELOW_MOM);
    EXPECT_TRUE(character(FLY_GUY)->actions.empty());
}

TEST_F(RoomsTest, TheHovercraftKeepsToTheMapsAndOffFairyIsland) {
    constexpr int FAIRY_ISLAND = 80;
    enter(rm_worldmap, GARYS_YARD);
    const TileLayer &walls = *tile_layer(LAYER_HOVERCRAFT), &areas = *tile_layer(LAYER_AREAS);
    std::set<std::pair<int, int>> seen;
    // Spreads from one tile to its four neighbours, using a stack instead of recursion. Walls and
    // tiles already seen end a branch, and each tile entered must belong to an area, because 0
    // marks the backdrop. The set is shared by all rides, so later ones only add what is new.
    const auto ride_from = [&](double x, double y) {
        std::vector<std::pair<int, int>> ahead{{x / TILE, y / TILE}};
        while (!ahead.empty()) {
            const auto [column, row] = ahead.back();
            ahead.pop_back();
            if (walls.at(column, row) || !seen.emplace(column, row).second) continue;
            ASSERT_NE(areas.at(column, row), 0) << "the backdrop is open at " << column << "," << row;
            ahead.insert(ahead.end(), {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}});
        }
    };
    for (const placed_instance& instance : room_data(rm_worldmap)->instances) {
        const bool on_the_island = areas.at(instance.x / TILE, instance.y / TILE) == FAIRY_ISLAND;
        // Starts one tile below the flight point, and skips the island's own so that it could only
        // be reached by riding there.
        if (instance.kind == "OpenFlight" && !on_the_island) ride_from(instance.x, instance.y + TILE);
    }
    EXPECT_TRUE(seen.contains({IN_THE_STRAIT.x / TILE, IN_THE_STRAIT.y / TILE}));
    // Must be checked before the rides from the doors, which add these tiles to the same set.
    EXPECT_FALSE(seen.contains({OFF_FAIRY_ISLAND.x / TILE, OFF_FAIRY_ISLAND.y / TILE}));

    // Doors lead to the places that no ride from a town does, and it can be unfolded there too.
    for (const placed_instance& instance : room_data(rm_worldmap)->instances) {
        if (instance.kind == "Door") ride_from(instance.x, instance.y + TILE);
    }
    EXPECT_TRUE(seen.contains({OFF_FAIRY_ISLAND.x / TILE, OFF_FAIRY_ISLAND.y / TILE}));
}

TEST_F(RoomsTest, TheHovercraftIsLeftOnDryLandOnly) {
    for (const auto& [place, still_aboard] : {std::pair{IN_THE_STRAIT, true}, {GARYS_YARD, false}}) {
        // Set anew each time because the yard ends the ride. Over the strait, using the item must
        // leave the player aboard.
        game.hovercraft = true;
        enter(rm_worldmap, place);
        use_field_item(ITEM_HOVERCRAFT);
        EXPECT_EQ(game.hovercraft, still_aboard);
    }
}

TEST_F(RoomsTest, TheWorldMapIsRebuiltWithinAFrame) {
    using Clock = std::chrono::steady_clock;
    Clock::duration best = Clock::duration::max();
    // The best of eight attempts counts, so a pause caused by something else on the machine does
    // not fail the test.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Clock::time_point start = Clock::now();
        room_goto(rm_worldmap);
        step();
        best = std::min(best, Clock::now() - start);
    }
    // Recorded in every build, while the limit of 16 milliseconds, about one frame at 60 per
    // second, holds only for optimised builds without the address sanitizer.
    RecordProperty("microseconds", static_cast<int>(best / std::chrono::microseconds(1)));
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(best, std::chrono::milliseconds(16));
#endif
}

}  // namespace
}  // namespace vorlani
