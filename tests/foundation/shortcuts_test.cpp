/*
 * Checks the drawing, chance and tile helpers by their effects: the draw state left behind, the
 * pixels on a private surface, the logged messages and the counts of many draws. Drawing tests
 * hang a callback on a probe's each_gui, which runs during paint(), and then search the surface
 * for pixels that are not zero.
 */
#include "foundation/shortcuts.h"

#include <algorithm>
#include <map>

#include "foundation/chance.h"
#include "foundation/tiles.h"
#include "runtime/room.h"
#include "support/asset_fixture.h"
#include "support/foundation_fixture.h"

namespace vorlani {
namespace {

class Shortcuts : public FoundationFixture {
public:
    /// The box round what the drawing leaves on a clear surface.
    Box painted_by(const std::function<void()>& drawing) {
        Image surface({SCREEN_WIDTH, SCREEN_HEIGHT});
        probe.each_gui = [&] {
            const DrawOnto onto(surface);
            drawing();
        };
        paint();
        probe.each_gui = nullptr;

        // The box starts inside out, so the first painted pixel sets all four sides. Right and
        // bottom are the last painted pixels, not one past them; a blank surface leaves both at
        // -1.
        Box box{SCREEN_WIDTH, SCREEN_HEIGHT, -1, -1};
        for (double y = 0; y < surface.height; ++y) {
            for (double x = 0; x < surface.width; ++x) {
                if (surface.row(y)[static_cast<int>(x)] == 0) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
            }
        }
        return box;
    }
};

TEST_F(Shortcuts, FormatKeepsWhatItIsNotGiven) {
    format(INK, 0.5, FONT_SMALL, ALIGN_RIGHT, ALIGN_BOTTOM);
    format(1, KEEP, KEEP, 7);
    const DrawState& state = draw_state();
    EXPECT_EQ(state.color, WHITE);
    EXPECT_EQ(state.alpha, 0.5);
    EXPECT_EQ(state.font, FONT_SMALL);
    EXPECT_EQ(state.halign, ALIGN_RIGHT);
    EXPECT_EQ(state.valign, ALIGN_BOTTOM);
}

TEST_F(Shortcuts, TextsFourthArgumentIsAScaleUpToTwentyAndThenAWidth) {
    format(WHITE, 1, FONT_MAIN, ALIGN_LEFT, ALIGN_TOP);
    // At scale 20 a letter five pixels wide ends at pixel 99; 21 is a width instead, too narrow
    // for both words, so the text takes a second line.
    EXPECT_EQ(painted_by([] { text(0, 0, "H", 20); }).right, 5 * 20 - 1);
    EXPECT_EQ(painted_by([] { text(0, 0, "HHH HHH", 21); }).bottom, LINE_STEP + 9);
}

TEST_F(Shortcuts, KoreanAndItsDigitsComeOutLevelWithTheMainFont) {
    set_language(LANG_KOREAN);
    format(WHITE, 1, FONT_MAIN, ALIGN_LEFT, ALIGN_TOP);
    const double level = painted_by([] { text(0, 20, "12"); }).top;
    font(FONT_CJK);
    EXPECT_NEAR(painted_by([] { text(0, 20, "12"); }).top, level, 1);
    EXPECT_NEAR(painted_by([] { text(0, 20, "한"); }).top, level, 1);
}

using IndexSheets = AssetFixture;

TEST_F(IndexSheets, ACellIsCentredAndAMirroredOneLandsOneCellLower) {
    static constexpr Sprite sheet{"sheet"};
    Image cells({SHEET_COLUMNS * 4, 8});
    cells.row(4)[4] = OPAQUE | WHITE;  // the top-left pixel of cell 10
    add_sprite(sheet, cells);

    Image surface({20, 20});
    create<FoundationProbe>(0, 0).each_gui = [&] {
        const DrawOnto onto(surface);
        // A 4 by 4 cell centred on 10 covers 8 to 11. Index 9.5 picks cell 10 and marks (8, 8);
        // mirroring moves the mark to column 11, and one cell lower makes it row 12.
        paint_from_index(10, 10, sheet, 9.5);
        paint_from_index(10, 10, sheet, 10, 0, -1, 1);
    };
    paint();
    EXPECT_NE(surface.row(8)[8], 0u);
    EXPECT_NE(surface.row(12)[11], 0u);
    EXPECT_EQ(std::ranges::count(surface.pixels, 0u), 20 * 20 - 2);
}

TEST_F(Shortcuts, AMissingSpriteIsReportedEverySixSeconds) {
    probe.each_gui = [] { vorlani::paint(0, 0, Sprite("spr_nothing"), 0, 1, 1); };
    step(361);
    EXPECT_EQ(std::ranges::count(platform.logged, "Sprite spr_nothing from FoundationProbe was not found."), 2);
}

TEST_F(Shortcuts, PickFollowsTheWeights) {
    std::map<int, int> drawn;
    for (int draws = 0; draws < 5000; ++draws) ++drawn[*pick({{9, 2.5}, {1, 0}, {2, -4}, {14, 7}})];
    EXPECT_EQ(drawn.size(), 2u);
    // A weight of 2.5 counts as 3, so 9 is expected in 3 of 10 draws, 1500 of 5000; unrounded it
    // would be about 1316, outside the tolerance.
    EXPECT_NEAR(drawn[9], 1500, 120);
    EXPECT_EQ(pick({{5, 0}}), std::nullopt);
}

TEST_F(Shortcuts, ATileIsMetByAnyPixelOfTheBox) {
    room_layout().layers.push_back(
        {.name = "Grass",
         .columns = 2,
         .rows = 1,
         .cells = std::make_shared<std::vector<std::uint16_t>>(std::vector<std::uint16_t>{0, 3})});
    probe.mask = {0, 0, 15, 15};
    // The box covers pixels 0 to 15, all in the empty first cell; one step right it touches pixel
    // 16, where tile 3 begins.
    EXPECT_FALSE(tile_meeting(probe, 0, 0, LAYER_GRASS));
    EXPECT_TRUE(tile_meeting(probe, 1, 0, LAYER_GRASS));
    EXPECT_FALSE(tile_meeting(probe, 16, -16, LAYER_GRASS));
    EXPECT_FALSE(tile_meeting(probe, 16, 0, LAYER_COLLISION));
    EXPECT_EQ(tile_meeting_tile_id(31, 15, LAYER_GRASS), 3);
}

}  // namespace
}  // namespace vorlani
