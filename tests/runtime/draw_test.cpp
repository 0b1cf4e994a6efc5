/*
 * Checks drawing by painting small pictures in plain colours and reading them back as letters.
 * Draw calls go either straight onto an Image through DrawOnto, or come from a Painter entity
 * whose functions run while a frame is painted. The tile layer tests compare the game picture with
 * letters worked out from cells, depths, view and sheet frame. Several tests paint again after a
 * single change, since pixels kept from an earlier frame must not outlive what they showed.
 */
#include "runtime/draw.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/shortcuts.h"
#include "runtime/entities.h"
#include "runtime/room.h"
#include "runtime/sprite.h"
#include "support/asset_fixture.h"

namespace vorlani {
namespace {

using testing::ElementsAre;

/// Pictures are written as rows of these letters with a slash between them; a dot is transparent.
const std::map<char, Pixel> PIXELS = {{'.', 0},          {'r', 0xFF0000FF}, {'g', 0xFF00FF00},
                                      {'b', 0xFFFF0000}, {'w', 0xFFFFFFFF}, {'k', OPAQUE}};

// The width is the position of the first slash, so the text needs at least two rows, all of one
// length. "rg/b./ww/.r" gives width 2 and, from its 8 pixels, height 4. A letter missing from
// PIXELS makes at() throw.
Image picture(std::string_view rows) {
    Image image;
    for (char letter : rows) {
        if (letter != '/') image.pixels.push_back(PIXELS.at(letter));
    }
    image.width = static_cast<int>(rows.find('/'));
    image.height = static_cast<int>(image.pixels.size()) / image.width;
    return image;
}

// Searches the map by its values, which works because no two letters share a pixel. A blended or
// otherwise unexpected colour comes back as '?', so it shows up in a failed comparison instead of
// passing for a near colour.
char letter_at(const Image& image, int x, int y) {
    const auto found = std::ranges::find(PIXELS, image.row(y)[x], &std::pair<const char, Pixel>::second);
    return found == PIXELS.end() ? '?' : found->first;
}

// Turns a picture back into the notation that picture() reads, so results can be compared with
// plain strings.
std::string letters(const Image& image) {
    std::string rows;
    for (int y = 0; y < image.height; ++y) {
        if (y > 0) rows += '/';
        for (int x = 0; x < image.width; ++x) rows += letter_at(image, x, y);
    }
    return rows;
}

// The mask leaves just the colour of the letter. How solid the fill is comes from
// draw_state().alpha, which is not touched here, so a caller can set it beforehand.
void fill_with(char letter, Rect area) {
    draw_state().color = PIXELS.at(letter) & WHITE;
    draw_rectangle(area);
}

/// A tile layer's cells, row by row, from the tile each cell shows.
template <class TileAt>
std::shared_ptr<const std::vector<std::uint16_t>> layer_cells(int columns, int rows, TileAt tile_at) {
    // Rows are the outer loop, so a cell lies at row * columns + column: with 40 columns, column 3
    // of row 2 is entry 83.
    std::vector<std::uint16_t> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells.push_back(static_cast<std::uint16_t>(tile_at(column, row)));
    }
    return std::make_shared<const std::vector<std::uint16_t>>(std::move(cells));
}

using Drawing = AssetFixture;

TEST_F(Drawing, SpritesLandWhereTheirOriginAndLookSay) {
    // Static, so that lambdas without captures can use them; only such lambdas turn into the plain
    // function pointers held in cases.
    static constexpr Sprite flag{"flag"}, frame{"frame"};
    // The four rows are split into two frames of 2x2, one below the other: "rg/b." is frame 0 and
    // "ww/.r" frame 1. The origin is the lower right pixel, so drawing at 1, 1 fills the surface
    // from 0, 0.
    add_sprite(flag, picture("rg/b./ww/.r"), 2, "origin 1 1");
    add_sprite(frame, picture("rgr/gbg/rgr"));
    // Frame numbers wrap and drop their fraction: -1 shows frame 1 and 2.9 shows frame 0. A
    // negative scale mirrors about the origin, an angle of 90 turns anticlockwise, and a tint
    // multiplies, so red under a green tint goes black. Positions far outside and a scale of zero
    // must draw nothing.
    const std::pair<void (*)(), std::string_view> cases[] = {
        {[] { draw_sprite(flag, 0, 1, 1); }, "rg../b.../..../...."},
        {[] { draw_sprite(flag, -1, 3, 3); }, "..../..../..ww/...r"},
        {[] { draw_sprite(flag, 2.9, 0, 1); }, "g.../..../..../...."},
        {[] { draw_sprite(flag, 0, 2, 2, {.xscale = -2, .yscale = 2}); }, "ggrr/ggrr/..bb/..bb"},
        {[] { draw_sprite(flag, 0, 1, 1, {.angle = 90}); }, "g.../rb../..../...."},
        {[] { draw_sprite(flag, 0, 1, 1, {.tint = 0x00FF00}); }, "kg../k.../..../...."},
        {[] { draw_sprite(flag, 0, 1, 1, {.silhouette = true}); }, "ww../w.../..../...."},
        {[] {
             // The part reaches past the 2x2 frame and is cut to it, which leaves the single
             // column "g/.". It lands with its corner at 2, 0, without regard to the origin.
             draw_sprite_part(flag, 0, {1, 0, 5, 5}, 2, 0);
         },
         "..g./..../..../...."},
        {[] { draw_sprite_tiled(flag, 0, 0, 1); }, "grgr/.b.b/grgr/.b.b"},
        {[] {
             // The corners keep their size of one pixel while the edges and the middle stretch to
             // fill the two pixels between them.
             draw_panel(frame, 0, {0, 0, 4, 4}, 1);
         },
         "rggr/gbbg/gbbg/rggr"},
        {[] { draw_sprite(flag, 0, 1e12, -1e12); }, "..../..../..../...."},
        {[] { draw_sprite(flag, 0, 1, 1, {.xscale = 0}); }, "..../..../..../...."},
    };
    for (const auto& [draw, expected] : cases) {
        // Each case needs a new surface, since the expected dots stand for pixels that nothing has
        // touched.
        Image surface({4, 4});
        const DrawOnto onto(surface);
        draw();
        EXPECT_EQ(letters(surface), expected);
    }
}

TEST_F(Drawing, AlphaBlendsAndIsHeldWithinItsRange) {
    for (const auto& [alpha, red] : {std::pair{-1.0, 0}, {0.5, 128}, {3.0, 255}}) {
        Image surface({1, 1}, OPAQUE);
        const DrawOnto onto(surface);
        draw_state().alpha = alpha;
        fill_with('r', {0, 0, 1, 1});
        // Over black, red is the one colour byte that changes, so taking OPAQUE away leaves its
        // value: 0 for the alpha held at 0, about 128 for one half, 255 for the alpha held at 1.
        EXPECT_NEAR(surface.pixels[0] - OPAQUE, red, 1) << alpha;
    }
}

TEST_F(Drawing, TheViewIsFittedToTheWindowAndTheGuiKeepsToIt) {
    // The view is shown at twice its size, 512 wide, which leaves a black bar of 50 pixels on each
    // side.
    window().resize({612, 288});
    set_view({100, 200, 256, 144});
    room_layout().background = WHITE;
    Painter& painter = create<Painter>(0, 0);
    painter.in_room = [] { fill_with('r', {101, 200, 1, 1}); };
    // Here one gui unit is one window pixel. The fill runs from -10 to 1, but the part left of 0
    // lies over the bar and must be cut off, so green appears at pixel 50 alone.
    painter.on_gui = [] { fill_with('g', {-10, 0, 11, 1}); };

    const Image& screen = paint();
    std::string top_row;
    // Pixel 49 is bar, 50 gui green, 51 background. The room's red pixel is one to the right of
    // the view's edge, so it covers 52 and 53.
    for (int x = 49; x < 55; ++x) top_row += letter_at(screen, x, 0);
    EXPECT_EQ(top_row, "kgwrrw");
}

/// What is laid straight on the window, such as a touch button, is kept from frame to frame; a fade must not keep it.
TEST_F(Drawing, APictureLaidOnTheWindowFollowsItsFade) {
    static constexpr Sprite button{"button"};
    add_sprite(button, picture("rr/rr"));
    window().resize({512, 288});
    room_layout().background = WHITE;
    static double alpha;
    create<Painter>(0, 0).on_gui = [] { draw_sprite(button, 0, 0, 0, {.xscale = 3, .yscale = 3, .alpha = alpha}); };
    // Red over white keeps the red byte full and lets green through as 255 * (1 - alpha), about
    // 191 at 0.25. The return to 1.0 at the end catches a faded picture that was kept.
    for (const auto& [given, green] : {std::pair{1.0, 0}, {0.5, 128}, {0.25, 191}, {1.0, 0}}) {
        alpha = given;
        const Pixel shown = paint().row(1)[1];
        EXPECT_EQ(shown & 0xFF, 0xFF) << given;
        EXPECT_NEAR(static_cast<int>(shown >> 8 & 0xFF), green, 3) << given;
    }
}

/// Kept pixels must paint what drawing does, over any picture: half-seen-through pixels over one another and over
/// nothing, a solid one over them, a fill and a text; and a changed key draws anew.
TEST_F(Drawing, ADrawingKeptForTheNextFramePaintsWhatDrawingItDoes) {
    static constexpr Sprite glass{"glass"}, stud{"stud"};
    // The panes mix half-solid blue, one weaker green pixel and one clear pixel, so that
    // overlapping draws meet several kinds of alpha.
    Image panes({4, 2}, 0x80FF0000);
    panes.pixels[1] = 0x4000FF00;
    panes.pixels[2] = 0;
    add_sprite(glass, panes);
    add_sprite(stud, picture("w./.r"));
    window().resize({512, 288});
    static bool kept;
    static int shift, draws;
    const auto draw = [] {
        ++draws;
        draw_sprite(glass, 0, 10, 10, {.xscale = 5, .yscale = 5});
        draw_sprite(glass, 0, 14 + shift, 12, {.xscale = 4, .yscale = 6, .alpha = 0.7});
        draw_sprite(glass, 0, 16, 11, {.xscale = 3, .yscale = 3, .tint = 0x00FFFF});
        draw_sprite(stud, 0, 18, 14, {.xscale = 2, .yscale = 2});
        draw_sprite(glass, 0, 17, 13, {.xscale = 2, .yscale = 2, .alpha = 0.5});
        draw_state() = {.color = 0x2040C0, .alpha = 0.6, .font = FONT_MAIN};
        draw_rectangle({12, 20, 30, 7});
        draw_state().alpha = 1;
        draw_text(14, 15, "Kept");
    };
    create<Painter>(0, 0).on_gui = [draw] {
        // Both ways of drawing must begin from the same state, as the drawing leaves its own
        // colour, alpha and font behind.
        draw_state() = {};
        // The key is made from shift, the one value that changes what draw paints. The background
        // is not part of it, since the kept pixels are laid over whatever is there.
        kept ? draw_kept(kept_key(shift), draw) : draw();
    };
    const auto frames = [this] {
        std::vector<Image> shown;
        for (const auto& [background, moved] : {std::pair{0x102030, 0}, {0xC08040, 0}, {0xC08040, 3}, {0x305070, 3}}) {
            room_layout().background = background;
            shift = moved;
            shown.push_back(paint());
            // This must hold in the frames laid from kept pixels too, where draw does not run and
            // so does not call draw_text itself.
            EXPECT_TRUE(drew_text("Kept"));
        }
        return shown;
    };
    kept = false;
    const std::vector<Image> drawn = frames();
    kept = true;
    // Counting starts again here, because the first pass drew in each of its frames.
    draws = 0;
    const std::vector<Image> laid = frames();
    // The four frames have shifts 0, 0, 3 and 3. The first and the third draw; the second and the
    // fourth lay kept pixels over a new background.
    EXPECT_EQ(draws, 2);
    for (std::size_t frame = 0; frame < drawn.size(); ++frame) {
        ASSERT_EQ(laid[frame].size(), drawn[frame].size());
        std::size_t differ = 0;
        // Differing pixels are counted, so a mismatch gives one short failure for the frame.
        for (std::size_t at = 0; at < drawn[frame].pixels.size(); ++at) {
            differ += laid[frame].pixels[at] != drawn[frame].pixels[at];
        }
        EXPECT_EQ(differ, 0U) << "frame " << frame;
    }
    // The last frame was laid from kept pixels, yet the font must be left set as if the drawing
    // had run.
    EXPECT_EQ(draw_state().font, FONT_MAIN);
}

TEST_F(Drawing, TileLayersLieAmongTheEntitiesByDepth) {
    constexpr Sprite tiles{"tiles"}, white{"white_tiles"};
    add_sprite(tiles, Image({2 * TILE, TILE}, PIXELS.at('b')));
    add_sprite(white, Image({2 * TILE, TILE}, PIXELS.at('w')));
    const auto cells = [](std::vector<std::uint16_t> row) {
        return std::make_shared<const std::vector<std::uint16_t>>(std::move(row));
    };
    // Tile 0 means an empty cell, although the sheet is coloured there too: the second blue cell
    // must let the white layer show through.
    room_layout().layers = {{.depth = 100, .tileset = tiles, .columns = 2, .rows = 1, .cells = cells({1, 0})},
                            {.depth = 150, .tileset = white, .columns = 2, .rows = 1, .cells = cells({1, 1})}};
    create<Painter>(0, 0, 50).in_room = [] { fill_with('g', {0, 0, 1, 1}); };
    create<Painter>(0, 0, 200).in_room = [] { fill_with('r', {0, 0, 32, 1}); };
    // The four places read are the green pixel, the rest of the first cell, the second cell, and
    // the first pixel past both layers and the red fill.
    const auto at = [](int x) { return letter_at(game_picture(), x, 0); };
    // From frame to frame too, as the layers' depths change.
    for (const auto& [blue, white, shown] : {std::tuple{100.0, 150.0, "gbwk"},
                                             {100.0, 90.0, "gwwk"},
                                             {25.0, 90.0, "bbwk"},
                                             {300.0, 250.0, "grrk"},
                                             {100.0, 150.0, "gbwk"}}) {
        // Greater depths are drawn first. With blue at 25 it covers even the green of the painter
        // at 50; with both layers at 250 or more, the red painter at 200 covers them.
        room_layout().layers[0].depth = blue;
        room_layout().layers[1].depth = white;
        paint();
        EXPECT_EQ((std::string{at(0), at(15), at(16), at(32)}), shown) << "at depths " << blue << " and " << white;
    }
}

/// More sprites than are kept at hand, some of them sharing a place there, asked for in turn and at random.
TEST_F(Drawing, EverySpriteIsFoundForItselfHoweverManyAreAskedFor) {
    std::vector<Sprite> sprites;
    for (int index = 0; index < 200; ++index) {
        sprites.push_back(Sprite::named("sheet_" + std::to_string(index)));
        // The width tells the sprites apart: index 41 is 42 pixels wide, so an answer meant for
        // another sprite cannot pass.
        add_sprite(sprites.back(), Image({index + 1, 1}));
    }
    std::mt19937 order(7);
    for (int ask = 0; ask < 2000; ++ask) {
        // The first 400 questions go through all 200 sprites twice in turn, the rest jump about.
        // The fixed seed gives the same order in each run.
        const int index = ask < 400 ? ask % 200 : static_cast<int>(order() % 200);
        ASSERT_EQ(sprite_info(sprites[index]).width, index + 1) << "sprite " << index << " at question " << ask;
    }
}

// The frame is rounded down first and the remainder is never negative: -0.5 becomes -1 and then 3
// of 4. Values too large for a 64-bit integer must still give the right remainder, as -0x1p70
// gives 2 of 3. No frames, infinity and not-a-number all give 0.
TEST(WrappedFrame, IsTheWholeFramesRemainderAfterTheSheetsFrames) {
    for (const auto& [frame, frames, index] : {std::tuple{0.0, 4, 0},
                                               {3.9, 4, 3},
                                               {4.0, 4, 0},
                                               {-0.5, 4, 3},
                                               {-4.0, 4, 0},
                                               {-5.0, 4, 3},
                                               {1e15 + 3, 4, 3},
                                               {-1e15 - 3, 4, 1},
                                               {0x1p62 - 0x1p12, 3, 0},
                                               {0x1p62 + 0x1p12, 3, 2},
                                               {-0x1p70, 3, 2},
                                               {7.0, 0, 0},
                                               {std::numeric_limits<double>::infinity(), 4, 0},
                                               {std::numeric_limits<double>::quiet_NaN(), 4, 0}}) {
        EXPECT_EQ(wrapped_frame(frame, frames), index) << frame << " of " << frames;
    }
}

/// Copied in, the first layers cover the picture; without them it starts from the background in each of the two
/// pictures that take turns, whatever was drawn on them before.
TEST_F(Drawing, APictureWithoutTheFirstLayersCopiedInStartsFromTheBackground) {
    constexpr Sprite tiles{"tiles"};
    add_sprite(tiles, Image({2 * TILE, TILE}, PIXELS.at('b')));
    const auto cells = std::make_shared<const std::vector<std::uint16_t>>(std::vector<std::uint16_t>{1, 0});
    room_layout().layers.push_back({.depth = 800, .tileset = tiles, .columns = 2, .rows = 1, .cells = cells});
    bool green = false;
    Painter& painter = create<Painter>(0, 0, 100);
    painter.in_room = [&] {
        if (green) fill_with('g', {0, 0, SCREEN_WIDTH, SCREEN_HEIGHT});
    };
    const auto shown = [&](int x, int y) {
        std::string seen;
        // Two frames are looked at, so that each of the two pictures is read once, first at the
        // corner under the blue tile and then at a place the caller chooses.
        for (int frame = 0; frame < 2; ++frame) {
            paint();
            seen += {letter_at(game_picture(), 0, 0), letter_at(game_picture(), x, y), ' '};
        }
        return seen;
    };
    const auto paint_green = [&] {
        // Green is left on both pictures and then switched off, so that any pixel not painted over
        // in the next check shows as 'g'.
        green = true;
        EXPECT_EQ(shown(20, 0), "gg gg ");
        green = false;
    };

    EXPECT_EQ(shown(20, 0), "bk bk ");
    paint_green();
    // At 900 the entity comes before the layer at 800, so no layer is drawn ahead of it.
    painter.depth = 900;
    EXPECT_EQ(shown(20, 0), "bk bk ") << "an entity beneath every layer";
    painter.depth = 100;
    paint_green();
    set_view({0, 0, SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2});
    // At twice the size the blue tile reaches to 31, so the empty cell is looked for at 40, which
    // is room pixel 20.
    EXPECT_EQ(shown(40, 0), "bk bk ") << "a view at twice the size";
    set_view({0, 0, SCREEN_WIDTH, SCREEN_HEIGHT});
    paint_green();
    room_layout().layers.clear();
    EXPECT_EQ(shown(20, 0), "kk kk ") << "no layers";
}

/// The layers drawn before any entity are kept laid from frame to frame; whatever they show must follow each change.
TEST_F(Drawing, TileLayersDrawnFirstFollowTheViewTheirCellsSheetsFramesAndTheBackground) {
    constexpr Sprite tiles{"tiles"}, other{"other_tiles"};
    // Tile 1 is red, and white in the second frame; tile 2 green; tile 3 clear on its left half and blue on its right.
    Image sheet({4 * TILE, 2 * TILE});
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = TILE; x < sheet.width; ++x) {
            // The sheet holds two frames, the upper row of tiles and the lower one. Only tile 1
            // differs between them. Column 0 stays clear, as tile 0 is never drawn.
            const char letter = x < 2 * TILE ? (y < TILE ? 'r' : 'w') : x < 3 * TILE ? 'g' : x % TILE < 8 ? '.' : 'b';
            sheet.row(y)[x] = PIXELS.at(letter);
        }
    }
    add_sprite(tiles, sheet, 2, "fps 60");
    Image swapped = sheet;
    // Only tile 2 looks different in this sheet, red instead of green, so changing to it shows on
    // those cells alone.
    for (Pixel& pixel : swapped.pixels) pixel = pixel == PIXELS.at('g') ? PIXELS.at('r') : pixel;
    add_sprite(other, swapped, 2, "fps 60");

    constexpr int COLUMNS = 40, ROWS = 20;
    const auto cells_from = [](auto tile_at) { return layer_cells(COLUMNS, ROWS, tile_at); };
    room_layout().size = {COLUMNS * TILE, ROWS * TILE};
    room_layout().layers = {{.name = "Floor",
                             .depth = 800,
                             .tileset = tiles,
                             .columns = COLUMNS,
                             .rows = ROWS,
                             .cells = cells_from([](int column, int row) { return 1 + (column + row) % 2; })},
                            {.name = "Above_Floor",
                             .depth = 700,
                             .tileset = tiles,
                             .columns = COLUMNS,
                             .rows = ROWS,
                             .cells = cells_from([](int column, int) { return column % 3 == 0 ? 3 : 0; })}};
    // The fill has no size and leaves no pixel, but it gives the room an entity that comes after
    // both layers.
    create<Painter>(0, 0, 100).in_room = [] { fill_with('k', {0, 0, 0, 0}); };

    // What the picture should show at a pixel of the room, as the layers are at the moment.
    const auto expected = [&](int x, int y, int frame) {
        // Layers are listed from the deepest up, so a later letter replaces an earlier one. A
        // hidden layer, an empty cell or the clear half of tile 3 leaves the letter below, and the
        // background shows where none was set.
        std::optional<char> letter;
        for (const TileLayer& layer : room_layout().layers) {
            const int tile = layer.at(x / TILE, y / TILE);
            if (!layer.visible || tile == 0) continue;
            const bool red_sheet = layer.tileset == tiles;
            const char tile_letter = tile == 1      ? (frame == 0 ? 'r' : 'w')
                                     : tile == 2    ? (red_sheet ? 'g' : 'r')
                                     : x % TILE < 8 ? '.'
                                                    : 'b';
            if (tile_letter != '.') letter = tile_letter;
        }
        return letter.value_or(room_layout().background == WHITE ? 'w' : 'k');
    };
    const auto check = [&](std::string_view after) {
        paint();
        const Rect shown = view();
        // At 60 fps the sheet changes in each frame. The counter is read after paint(), hence one
        // less.
        const int frame = static_cast<int>((runtime().frame() - 1) % 2);
        int wrong = 0;
        // Every third pixel is enough: 3 and a tile's 16 pixels share no divisor, so each column
        // and row within a tile is still met.
        for (int y = 0; y < SCREEN_HEIGHT; y += 3) {
            for (int x = 0; x < SCREEN_WIDTH; x += 3) {
                const int room_x = x + round(shown.x), room_y = y + round(shown.y);
                wrong += letter_at(game_picture(), x, y) != expected(room_x, room_y, frame);
            }
        }
        EXPECT_EQ(wrong, 0) << after;
    };

    check("the first frame");
    check("the next, in the other frame of the sheet");
    // Steps, jumps, and steps along one side only.
    for (const auto& [x, y] : {std::pair{1.0, 0.5},
                               {3.0, 1.5},
                               {40.0, 20.0},
                               {41.0, 20.5},
                               {300.0, 150.0},
                               {299.0, 149.5},
                               {290.0, 149.5},
                               {270.0, 149.5},
                               {270.0, 152.0},
                               {270.0, 170.0}}) {
        // Positions with a half, such as 149.5, are included because the picture moves by whole
        // pixels; check() rounds them before looking up cells.
        set_view({x, y, SCREEN_WIDTH, SCREEN_HEIGHT});
        check("the view moved to " + std::to_string(x) + ", " + std::to_string(y));
    }
    // The chessboard becomes stripes: even rows stay as they were and odd rows swap their tiles,
    // so old cells would be noticed.
    room_layout().layers[0].cells = cells_from([](int column, int) { return 1 + column % 2; });
    check("new cells");
    room_layout().layers[0].tileset = other;
    check("another sheet");
    // With the floor hidden, only the blue halves of the upper layer remain over the background.
    room_layout().layers[0].visible = false;
    check("the floor hidden");
    room_layout().background = WHITE;
    check("another background");
}

/// Walking, the layers stay laid round the view until it leaves them, and standing or walking, a sheet that goes on to
/// its next frame has the cells that show it laid again: every pixel must be what laying them all afresh would give.
TEST_F(Drawing, TileLayersKeptLaidFollowAWalkAndASheetsFrames) {
    constexpr Sprite tiles{"still_tiles"}, moving{"moving_tiles"};
    // Tiles 1 to 3 are red, green and white; tile 4 is clear on its left half and blue on its right.
    Image sheet({5 * TILE, TILE});
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = TILE; x < sheet.width; ++x) {
            sheet.row(y)[x] = PIXELS.at(std::array{'r', 'g', 'w', x % TILE < 8 ? '.' : 'b'}[x / TILE - 1]);
        }
    }
    add_sprite(tiles, sheet);
    // A tile that is red in the first frame, and clear on its left half and white on its right in the second.
    Image frames({2 * TILE, 2 * TILE});
    for (int y = 0; y < frames.height; ++y) {
        for (int x = TILE; x < frames.width; ++x)
            frames.row(y)[x] = PIXELS.at(y < TILE ? 'r' : x % TILE < 8 ? '.' : 'w');
    }
    // At a third of the frame rate, so that some steps find a new frame and most do not.
    add_sprite(moving, frames, 2, "fps 20");
    constexpr int COLUMNS = 60, ROWS = 40;
    const auto cells_from = [](auto tile_at) { return layer_cells(COLUMNS, ROWS, tile_at); };
    room_layout().size = {COLUMNS * TILE, ROWS * TILE};
    // Water below a floor with holes in it, and some of it under the floor, unseen; a layer half clear above.
    const auto water = cells_from([](int column, int row) { return (column + 2 * row) % 3 == 0 ? 1 : 0; });
    // Where this comes to 0 the floor has a hole, through which the moving water can be seen.
    const auto floor = cells_from([](int column, int row) { return (column * 5 + row * 3) % 4; });
    const auto above = cells_from([](int column, int row) { return (column + row) % 4 == 0 ? 4 : 0; });
    room_layout().layers = {{.depth = 900, .tileset = moving, .columns = COLUMNS, .rows = ROWS, .cells = water},
                            {.depth = 800, .tileset = tiles, .columns = COLUMNS, .rows = ROWS, .cells = floor},
                            {.depth = 700, .tileset = tiles, .columns = COLUMNS, .rows = ROWS, .cells = above}};
    create<Painter>(0, 0, 100).in_room = [] { fill_with('k', {0, 0, 0, 0}); };
    // Goes from the back to the front, each layer replacing what lies below. The cell at column 0,
    // row 0 has water, a hole in the floor and tile 4: its right half is blue, and its left half
    // is red in the first frame and black in the second.
    const auto expected = [&](int x, int y, int frame) {
        const int column = x / TILE, row = y / TILE;
        char letter = 'k';
        if ((column + 2 * row) % 3 == 0 && (frame == 0 || x % TILE >= 8)) letter = frame == 0 ? 'r' : 'w';
        if (const int tile = (column * 5 + row * 3) % 4; tile != 0) letter = std::array{'r', 'g', 'w'}[tile - 1];
        return (column + row) % 4 == 0 && x % TILE >= 8 ? 'b' : letter;
    };

    Point at{200, 120};
    const auto walk = [&](Point step, int steps) {
        for (int count = 0; count < steps; ++count) {
            at = {at.x + step.x, at.y + step.y};
            set_view({at.x, at.y, SCREEN_WIDTH, SCREEN_HEIGHT});
            paint();
            // At 20 fps each sheet frame lasts three painted frames, so the counter is divided by
            // 3 before the remainder.
            const int frame = static_cast<int>((runtime().frame() - 1) / 3 % 2);
            int wrong = 0;
            for (int y = 0; y < SCREEN_HEIGHT; ++y) {
                for (int x = 0; x < SCREEN_WIDTH; ++x) {
                    wrong += letter_at(game_picture(), x, y) !=
                             expected(x + static_cast<int>(at.x), y + static_cast<int>(at.y), frame);
                }
            }
            // Ends this walk at its first wrong picture, so that one mistake does not fail again
            // at each later step; the next walk goes on from there.
            if (wrong != 0) return ADD_FAILURE() << wrong << " pixels wrong at " << at.x << ", " << at.y;
        }
    };
    // Standing still, the view gives no reason to lay anything again, so only the water's next
    // frame can change the picture.
    walk({0, 0}, 3);
    // Seventy steps of one pixel cross at least four tile edges, so the view moves on well past
    // the cells it began with.
    walk({1, 0}, 70);
    walk({0, 1}, 70);
    walk({-2, 0}, 70);
    walk({0, -3}, 30);
    walk({1, 1}, 70);
    walk({-1, 2}, 40);
    walk({5, -1}, 20);
    // The jumps move by four whole tiles at once, and the diagonal one by a pixel more, so that
    // the view does not stay aligned with where it was.
    walk({-64, 0}, 2);
    walk({0, 64}, 2);
    walk({65, -65}, 2);
    walk({0, 0}, 3);
}

TEST_F(Drawing, AMissingSpriteIsLoggedOnceAndTextsAreNotedWithoutPixels) {
    create<Painter>(0, 0).in_room = [] {
        draw_sprite(Sprite::named("missing"), 0, 0, 0);
        draw_state().font = FONT_MAIN;
        draw_text(0, 0, "Hello");
    };
    step(3);
    // Three steps leave one log entry and one "Hello": the warning is not repeated, and the list
    // of texts does not grow from frame to frame.
    EXPECT_EQ(platform.logged.size(), 1U);
    EXPECT_THAT(runtime().drawn_texts(), ElementsAre("Hello"));
}

TEST_F(Drawing, TextWrapsBetweenWordsAndJapaneseBeforeAnythingButAClosingMark) {
    draw_state().font = FONT_MAIN;
    // The limit is exactly the width of "one two", which still fits. The empty line is kept, and a
    // word without a space stays whole.
    EXPECT_THAT(wrap_text("one two one\n\nunbreakable", text_width("one two")),
                ElementsAre("one two", "one", "", "unbreakable"));
    // Five characters would fit, but the closing mark may not begin a line, so it takes the
    // character before it along and leaves four.
    EXPECT_THAT(wrap_text("あいうえお。", text_width("あいうえお")), ElementsAre("あいうえ", "お。"));
}

}  // namespace
}  // namespace vorlani
