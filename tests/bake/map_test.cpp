/*
 * Tests how a room written as text becomes collision layers, instances and tiles. A test writes a
 * room into a temporary folder, lays it out with the shipped library of props and themes, and
 * compares the layers as rows of characters, or checks the instances and the faults reported.
 * Further tests cover the errors for mistakes in the text and the rules for props that hide a
 * figure. The last test paints each shipped prop and theme.
 */
#include <gmock/gmock.h>

#include "bake/rooms/instances.h"
#include "bake/rooms/tiles.h"
#include "rooms/room_data.h"
#include "support/folders.h"

namespace vorlani::bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Loaded on the first call and then shared by the tests, which only read it.
const Library& library() {
    static const Library shipped(source_folder() / "content");
    return shipped;
}

class MapTest : public testing::Test {
public:
    void write_room(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder.path() / "maps" / name);
        write_file(folder.path() / "maps" / name / "room.map", text);
    }

    /// The first room by name.
    Layout lay_out_room(const std::string& text) {
        write_room("rm_a", text);
        // Every room in the folder is read, in order of name, so a test can write rm_b beforehand
        // and still get rm_a here. The plan is kept as a member because find_faults needs it
        // together with the layout.
        plan = read_rooms(library(), folder.path())[0];
        return lay_out(library(), plan);
    }

    static std::vector<std::string> rows(const Layer& layer) {
        std::vector<std::string> drawn(layer.bounds().h);
        // Any value but zero becomes "#", so the different reasons for which a tile is closed look
        // the same here.
        for (Spot spot : layer.bounds()) drawn[spot.y] += layer[spot] ? '#' : '.';
        return drawn;
    }

    static std::vector<Instance> of_kind(const Layout& layout, const std::string& kind) {
        std::vector<Instance> found = layout.instances;
        std::erase_if(found, [&](const Instance& instance) { return instance.kind != kind; });
        return found;
    }

    TemporaryFolder folder;
    RoomPlan plan;
};

TEST_F(MapTest, WhatBlocksIsWhatIsDrawn) {
    const Layout layout = lay_out_room(R"(room 10x5 meadow
|#HHH..~~~d
|#HHH*.~~wd
|#HHHf.~~~d
|,,v.b.==~d
|,N,.x.~~~d
H hut locked_out
N npc 1
)");
    // Water blocks only where it borders on walkable ground. In the top row column 6 is closed and
    // columns 7 and 8 are open, because nobody on foot gets past column 6. The gap at column 2 of
    // the third row is the hut's door.
    EXPECT_THAT(rows(layout.collision),
                ElementsAre("####..#..#", "####..#..#", "##.##.##.#", "....#...##", "....#.##.#"));
    // Open water no longer blocks here, nor do the props f and b, but the hut's door is closed.
    EXPECT_THAT(rows(layout.hovercraft),
                ElementsAre("####.....#", "####.....#", "####.....#", ".........#", "....#....#"));
    // Besides the commas, the water marked w counts as grass, and so does the ground on which the
    // npc N stands.
    EXPECT_THAT(rows(layout.grass), ElementsAre("..........", "........#.", "..........", "##........", "###......."));
    ASSERT_EQ(of_kind(layout, "Cliff").size(), 1u);
    EXPECT_EQ(of_kind(layout, "Cliff")[0].tile(), (Spot{2, 3}));
    EXPECT_EQ(layout.instances[0].kind, "Player");
}

TEST_F(MapTest, ANarrowSlantingRoadCanBeWalkedAndScatterNeverBlocksIt) {
    const Layout layout = lay_out_room("room 12x8 meadow\nroad . 1 11,7 0,0\nscatter b 100\n");
    Spot at;
    while (at != Spot{11, 7}) {
        // Goes east where that is open and south otherwise. No step leads back, so the walk
        // reaches the corner after 18 steps, 11 east and 7 south, or fails the check below.
        at = at + (at.x < 11 && !layout.collision[at + EAST] ? EAST : SOUTH);
        ASSERT_TRUE(layout.collision.bounds().contains(at) && !layout.collision[at]);
    }
}

TEST_F(MapTest, DoorsOfOneNameLeadToEachOther) {
    write_room("rm_b", "room 5x5 home\nfill . 1,1 3x3\n2,4 exit front\n");
    const Layout layout = lay_out_room("room 8x8 meadow\nfill .\n1,1 house front\n7,7 door nowhere left\n");
    const std::vector<Instance> doors = of_kind(layout, "Door");
    // The door without a partner is left out of the instances and only shows up among the faults.
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(doors[0].tile(), (Spot{3, 4}));
    // Each side shifts the arriving player by a tile, up at the house and down at the exit, so the
    // two offsets have opposite signs.
    EXPECT_THAT(doors[0].overrides, testing::IsSupersetOf({Pair("room_to_go_to", "rm_b"), Pair("y_offset", "-16")}));
    const Instance inside = read_rooms(library(), folder.path())[1].instances[0];
    // The first override must be the same on both sides; it is what ties the two doors together.
    EXPECT_THAT(inside.overrides, Contains(doors[0].overrides[0]));
    EXPECT_THAT(inside.overrides, Contains(Pair("y_offset", "16")));
    EXPECT_THAT(find_faults(plan, layout), ElementsAre(HasSubstr("room.map:4: the door 'nowhere' has no partner")));
}

TEST_F(MapTest, InstancesAreListedWithTheirSourceAndThoseWithSetUpsFirst) {
    const Layout layout = lay_out_room(R"(room 12x6 meadow
map part 4,2 6x3
|SS....
|SS....
S trigger scene_intro 3 stays
@100,40 trainer 7 9 14/3,16/4 left name="Prof. Rei" double=-1 setup=rival if stage in 1..2
)");
    EXPECT_THAT(instance_list(layout.instances),
                HasSubstr("rm_a/room.map:6\tTrainer\t100\t40\t9\t1\t1\tstage in 1..2\trival\tmy_message_key=7\t"
                          "team=14/3,16/4\tFACE_LEFT=1\tmy_name=Prof. Rei\tis_a_double_battle=1\tdouble_partner=-1\n"
                          "rm_a/room.map:5\tCutsceneTrigger\t64\t32\t0\t2\t2\t\t\tscript_to_execute=scene_intro\t"
                          "quest_val=3\tkill_after_cutscene=0\n"));
}

TEST_F(MapTest, AMistakeStopsTheBakeWithItsLine) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"1,1 dragon", "no kind or prop 'dragon'"},
        {"1,1 npc 1 2 elite", "does not take"},
        {"1,1 npc one", "not a whole number"},
        {"1,1 trainer 1 2 144/3", "nobody can field"},
        {"1,1 npc 1 if stage <", "needs a number"},
        {"1,1 sign roof=plaid", "not a colour"},
        {"1,1 sign rooof=red", "does not take"},
        {"theme meadow floor=custard", "no prop 'custard'"},
        {"theme mars", "no theme"},
        {"9,1 sign", "outside this map"},
        {"5,5 house", "out of the room"},
        {"|.........", "outside this map"},
        {"|..Q", "what 'Q' is"},
        {"3|....", "this is row 0"},
        {"Q sign", "no 'Q' in the grid"},
        {"fill Z", "not a terrain"},
        {"1,1+2,2+3,3 door one", "already joins"},
    };
    for (const auto& [line, complaint] : mistakes) {
        EXPECT_THAT(
            [&] { lay_out_room("room 8x8 meadow\n" + line + "\n"); },
            testing::ThrowsMessage<SourceError>(testing::AllOf(HasSubstr("room.map:2: "), HasSubstr(complaint))))
            << line;
    }
    // The first map covers columns and rows 0 to 3, so the two share the single tile 3, 3.
    EXPECT_THAT([&] { lay_out_room("room 8x8 meadow\nmap a 0,0 4x4\nmap b 3,3 4x4\n"); },
                testing::ThrowsMessage<SourceError>(HasSubstr("room.map:3: this map overlaps 'a'")));
}

TEST_F(MapTest, FaultsThatWouldTrapThePlayerAreFound) {
    const Layout layout = lay_out_room(R"(room 8x4 meadow
|v..~~~~~
|#.S~L~~~
|..T~~~~~
|...~M~~~
0,1 item 0
S surf right
L land left
T surf right
M land left
)");
    // A hop goes two tiles: S at column 2 lands on L at column 4, and L lands back on S. T and M
    // are on different rows and land on free tiles, so they are not reported. The cliff in the
    // corner drops onto the wall below it.
    EXPECT_THAT(find_faults(plan, layout),
                ElementsAre(HasSubstr(":6: this Pickups is inside a wall"), HasSubstr(":7: this hop lands on another"),
                            HasSubstr(":8: this hop lands on another"), HasSubstr("drops into a wall")));
}

TEST_F(MapTest, ACrownHidesThePlayerOnlyFromBehindAndOnlyWaterMoves) {
    const Layout layout = lay_out_room("room 8x6 meadow\nfill .\nfill ~ 6,0 2x6\n1,2 oak\n");
    const TiledRoom room = cut_tiles(library(), layout, layout.cells.bounds());
    // The oak's lower part starts at row 2, and only the crown in the row above it is drawn over
    // the player.
    EXPECT_THAT(rows(room.above_player),
                ElementsAre("........", ".##.....", "........", "........", "........", "........"));
    for (Spot spot : layout.cells.bounds()) {
        // Exactly one of the two layers holds a tile at each spot, so the ground is neither
        // missing nor drawn twice.
        EXPECT_NE(room.sub_floor[spot] != 0, room.floor[spot] != 0);
        // Columns 5 and 6 are left out because they form the shore; column 7 is pure water and
        // columns 0 to 4 are pure ground.
        if (spot.x == 7 || spot.x < 5) {
            EXPECT_EQ(room.sub_floor[spot] != 0, spot.x == 7);
        }
    }
}

TEST_F(MapTest, NobodyStandsWhollyHiddenBehindANarrowTallProp) {
    // A lamp's shade and a pot plant's leaves cover the body below a figure's big head; a chair leaves it in view.
    const Layout layout =
        lay_out_room("room 8x4 meadow\nfill .\n1,2 grandfather_clock\n3,2 chair\n4,2 floor_lamp\n6,2 potted_plant\n");
    // The clock, the lamp and the plant in columns 1, 4 and 6 also close the tile behind them,
    // while the one behind the chair in column 3 stays open.
    EXPECT_THAT(rows(layout.collision), ElementsAre("........", ".#..#.#.", ".#.##.#.", "........"));
    // The value tells a tile closed by this rule from one that a prop stands on. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ((layout.collision[{1, 1}]), KEPT_CLEAR);
    // Behind a tree the face still shows; behind a bookshelf it does not.
    const Layout wide = lay_out_room("room 8x5 meadow\nfill .\n1,2 oak\n5,3 bookshelf\n");
    // The oak closes just the two rows it stands on, 2 and 3. The bookshelf stands on row 3 alone,
    // and row 2 is closed because it is behind it.
    EXPECT_THAT(rows(wide.collision), ElementsAre("........", "........", ".##..##.", ".##..##.", "........"));
    // A door diagonally beside it neither sets the player down there nor is entered from there.
    const Layout stairs = lay_out_room("room 8x5 meadow\nfill .\n5,0 door a\n1,4 door a\n4,2 floor_lamp\n");
    EXPECT_THAT(rows(stairs.collision), ElementsAre("........", "....#...", "....#...", "........", "........"));
    // Unless that is the only way along; the map's edge is as good as a wall.
    const Layout corridor = lay_out_room("room 5x3 meadow\n|xxxxx\n|.....\n|xxgxx\ng grandfather_clock\n");
    EXPECT_THAT(rows(corridor.collision), ElementsAre("#####", ".....", "#####"));
    const Layout along_the_edge = lay_out_room("room 5x2 meadow\n|.....\n|xxgxx\ng grandfather_clock\n");
    EXPECT_THAT(rows(along_the_edge.collision), ElementsAre(".....", "#####"));
    // A sign beside it is read from there.
    const Layout signed_room = lay_out_room("room 4x3 meadow\nfill .\n1,2 grandfather_clock\n2,1 sign text=1\n");
    EXPECT_THAT(rows(signed_room.collision), ElementsAre("....", "..#.", ".#.."));
}

TEST_F(MapTest, WhereTheTileBehindMustStayOpenTheTallPropIsDrawnUnderTheFigure) {
    const Layout corridor = lay_out_room("room 5x3 meadow\n|xxxxx\n|.....\n|xxgxx\ng grandfather_clock\n");
    EXPECT_THAT(rows(corridor.collision), ElementsAre("#####", ".....", "#####"));
    const TiledRoom room = cut_tiles(library(), corridor, corridor.cells.bounds());
    EXPECT_THAT(rows(room.above_player), ElementsAre(".....", ".....", "....."));
    // The top of the clock has moved to the layer below the figure, so whoever passes along the
    // corridor is drawn in front of it.
    EXPECT_NE(room.above_floor[Spot(2, 1)], 0);
    // Behind a shelf or a house, whoever walks there is out of sight, as behind any building; never on its roof.
    const Layout behind_a_shelf = lay_out_room("room 6x3 meadow\n|xxxxxx\n|......\n|xxggxx\ng bookshelf\n");
    EXPECT_THAT(rows(behind_a_shelf.collision), ElementsAre("######", "......", "######"));
    const TiledRoom shelved = cut_tiles(library(), behind_a_shelf, behind_a_shelf.cells.bounds());
    // The shelf is two tiles wide, and both halves of its top must cover the figure.
    EXPECT_NE(shelved.above_player[Spot(2, 1)], 0);
    EXPECT_NE(shelved.above_player[Spot(3, 1)], 0);
}

TEST(Scenery, EveryPropAndEveryThemeCanBePainted) {
    const Theme* meadow = library().theme("meadow", {});
    for (const auto& [name, prop] : library().props()) {
        // A prop may bring settings of its own, so it is painted in the meadow theme as changed by
        // them.
        const Theme* theme = library().varied(meadow, prop.settings, {});
        for (int turn = 0; turn < PROP_VARIANTS; ++turn) {
            // Odd turns paint the prop as joined to neighbours on all four sides, even turns as
            // standing alone.
            const bool joined = turn % 2;
            const PropLook look{&prop, theme, prop.size, prop.size.x / 2, turn, {joined, joined, joined, joined}};
            EXPECT_NO_THROW(paint_prop(library(), look, turn)) << name;
        }
    }
    for (const Line& line : read_lines(source_folder() / "content/scenery/themes")) {
        // Only the lines that open a theme are of interest; their second word is its name.
        if (line.words.empty() || line.words[0] != "theme") continue;
        EXPECT_NO_THROW(library().varied(meadow, library().theme(line.words[1], line)->settings, line)) << line.text;
    }
}

}  // namespace
}  // namespace vorlani::bake
