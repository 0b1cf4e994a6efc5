/*
 * Tests the drawing language and the baking of sprites from it. The fixture writes small scripts
 * into a temporary folder, with a palette of four letters, and either reads a picture back as
 * letters or bakes the folder and reads the resulting image files. The tests cover single
 * statements, the file and line in error messages, rebuilding after a change, and the recolouring
 * of creatures. The last test looks at the shipped art instead.
 */
#include "bake/art/art.h"

#include <gmock/gmock.h>

#include "bake/art/sprites.h"
#include "support/folders.h"

namespace vorlani::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class BakeArt : public testing::Test {
protected:
    // The folders must exist before the first file is written. The letters k, r, R and b defined
    // here are the ones the scripts and the expected drawings use.
    BakeArt() {
        std::filesystem::create_directories(folder.path() / "art/creatures");
        write("palette", "k ink #2e222f\nr red #ff0000\nR dark_red #800000\nb blue #0000ff\n");
    }

    void write(const std::string& name, const std::string& text) { write_file(folder.path() / "art" / name, text); }
    // Hands on the result of run_jobs, which the tests read as the number of jobs that ran.
    int bake() { return run_jobs("sprites", sprite_jobs(folder.path()), out); }
    Image band(const std::string& name) { return read_png(out / "sprites" / (name + ".png")); }

    /// The picture "it" in palette letters: rows parted by "/", frames by blanks.
    std::string drawn(const std::string& script) {
        write("test.art", script);
        const Art art(folder.path());
        std::string letters;
        for (const Image& frame : art.picture("it").frames) {
            for (int i = 0; i < std::ssize(frame.pixels); ++i) {
                // The first pixel of a frame gets a blank and the first of each later row a slash.
                // Two frames of 2x2 pixels thus give " rb/.. b./.r", and the leading blank is cut
                // off at the end.
                if (i % frame.width == 0) letters += i > 0 ? "/" : " ";
                const std::string_view known = ".krRb";
                // Each known letter is turned into its palette colour and compared with the pixel.
                // A colour outside the list shows up as a question mark, so an unexpected one
                // fails the comparison.
                const auto letter = std::ranges::find(known, frame.pixels[i], [&](char c) {
                    return art.palette().colour({&c, 1});
                });
                letters += letter == known.end() ? '?' : *letter;
            }
        }
        return letters.substr(1);
    }

    TemporaryFolder folder;
    // Built from the folder, so it has to be declared after it.
    Path out = folder.path() / "out";
};

TEST_F(BakeArt, StatementsDrawWhatTheGuideSays) {
    // The picture "two" has two frames, "rb/.." and "b./.r", which most of the short cases below
    // rearrange. The text ends in the middle of a statement, so that each script goes on with the
    // size or the body of "it".
    const std::string shared = "picture two\ngrid\nrb b.\n.. .r\npicture it ";
    // In the case with three frames, x is 2-i: frame 0 puts red at 2, frame 1 puts red at 1 and
    // blue at 0, and frame 2 puts red at 0, which gives "..r br. r..".
    const std::pair<std::string, std::string> cases[] = {
        {"; put two", "rb/.. b./.r"},
        {"; put two:1,0 flipx", ".b/r. br/.."},
        {"; put two:0 turn 1", ".r/.b"},
        {"; put two strip 2", "rbb./...r"},
        {"; put two:0 cut 1 2 pick 1", "b/."},
        {"; put two:0 swap r=b b=r", "br/.."},
        {"; put two:0; fill k behind; frame; put two:1; fill R inside", "rb/kk R./.R"},
        {"5 1; grid nine w h\nrbR", "rbbbR"},
        {"3 3; dot 1 1 r; apply outline", ".k./krk/.k."},
        {"3 1; frames 3; let x 2-i; dot x 0 r; if i==1 dot 0 0 b", "..r br. r.."},
        {"3 1; for x 0,2; use spot x; end\nmacro spot x c=b; dot x 0 $c", "b.b"},
        {"1 1; cells 2; cell 1; rect -5 -5 20 20 r\nextend it; cell 0 1; fill b", ".r/b."},
        {"4 3; svg flat\n<rect fill='r' x='1' y='{h-2}' width='2' height='1'/>", ".kk./krrk/.kk."},
        {"4 1; svg flat bare\n<path fill='r' d='m0 0h3v1H0z'/>\n<line class='mark' stroke='b' x1='2' x2='4' y1='.5' "
         "y2='.5'/>",
         "rrb."},
        {"4 1; svg flat bare\n<g transform='translate(4) scale(-1 1)'><rect fill='r' width='1' height='1'/></g>",
         "...r"},
    };
    for (const auto& [script, expected] : cases) EXPECT_EQ(drawn(shared + script), expected) << script;
}

TEST_F(BakeArt, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"grid\nrr\nrrr", "test.art:4: 'rrr' is 3 wide"},
        {"grid\nrr\nrz", "test.art:4: unknown colour 'z'"},
        {"put nothing", "test.art:2: no art is named 'nothing'"},
        {"put it", "test.art:2: a picture or macro contains itself"},
        {"dot 1/0 0 r", "test.art:2: '1/0' does not give a number"},
        {"for x 0..1\nfill r", "test.art:2: this loop has no end"},
        {"picture it", "test.art:2: 'it' is already defined"},
        {"svg\n<g>\n\n<path d='M0 0 L1'/></g>", "test.art:5: expected a number"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT([&] { drawn("picture it 4 4\n" + script); }, ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

TEST_F(BakeArt, ASpriteIsBakedInBandsAndFollowsWhatItUses) {
    write("sky.art", "sprite sky 256 144; origin centre; fps 2.5; frames 2; put paint:i tile w h");
    write("paint.art", "picture paint; grid\nr b");
    bake();
    // The centre of 256 by 144 is 128, 72, and the box ends at 255, 143 because its last pixel
    // counts. A band is as high as the picture here, so each frame gets a band of its own.
    EXPECT_EQ(read_file(out / "sprites/sky.sprite"),
              "size 256 144\nframes 2\norigin 128 72\nbox 0 0 255 143\nfps 2.5\nband 144\n");
    // The grid "r b" is two frames of one pixel, and paint:i picks the frame by number, so frame 1
    // is tiled in blue.
    EXPECT_EQ(band("sky.1"), Image(256, 144, rgb(0x0000FF)));

    write("paint.art", "picture paint; grid\nb r");
    // The sprite's own script has not changed; its job must run again because of the picture it
    // uses.
    EXPECT_EQ(bake(), 1);
    EXPECT_EQ(band("sky.1"), Image(256, 144, rgb(0xFF0000)));

    // A file that did not exist at the last bake also counts, since it extends a picture the
    // sprite uses.
    write("more.art", "extend paint; fill k");
    bake();
    EXPECT_EQ(band("sky.0"), Image(256, 144, INK));
}

TEST_F(BakeArt, ACreatureFillsItsCellInEveryColouringAndKeepsItsEyes) {
    write("creatures/010_blob.svg", R"(<svg viewBox="0 0 56 56"><circle fill="#e8742f" cx="28" cy="32" r="20"/>
        <path class="eye" fill="blue" d="M18 24h4v6h-4zM30 24h4v6h-4z"/></svg>)");
    bake();
    std::set<std::tuple<int, int, int>> coats;
    for (int variant = 0; variant < 17; ++variant) {
        // A colouring takes 16 bands, so variant 2 of this creature is in band 33. It stands in
        // the second cell, which begins at x 56, and the cell before it stays clear.
        const Image row = band(fmt::format("spr_monsters_battle.{}", variant * 16 + 1));
        EXPECT_EQ(row.at(28, 32), Rgba{});
        // The point (19, 26) lies in the left eye, which must stay blue in all 17 variants, while
        // (26, 32) lies between the eyes on the coat.
        EXPECT_EQ(row.at(56 + 19, 26), rgb(0x0000FF));
        const Rgba coat = row.at(56 + 26, 32);
        coats.emplace(coat.r, coat.g, coat.b);
    }
    EXPECT_EQ(coats.size(), 16);  // the unused variant 9 repeats the plain one

    const Image icon = band("spr_monsters_mini.1").cropped(16, 0, 16, 16);
    EXPECT_EQ(band("spr_monsters_mini_keys.1").cropped(0, 16, 16, 16), icon);
    // Cutting four pixels off each side leaves the outline out of the count, so that the ink found
    // is that of the eyes.
    const Image face = icon.cropped(4, 4, 8, 8);
    EXPECT_EQ(std::ranges::count(face.pixels, INK), 4);
}

TEST_F(BakeArt, AHandDrawnIconReplacesTheAutomaticOne) {
    std::string rows;
    // The grid is clear but for the letter at column 5 of row 5, which the icon's own colour list
    // maps to red.
    for (int y = 0; y < 16; ++y) rows += y == 5 ? ".....a..........\n" : "................\n";
    write("creatures/000_dot.svg",
          "<svg viewBox='0 0 56 56'><circle fill='r' cx='28' cy='28' r='9'/><icon colours='a=r'>\n" + rows +
              "</icon></svg>");
    bake();
    EXPECT_EQ(band("spr_monsters_mini.0").at(5, 5), rgb(0xFF0000));
    // The grid leaves this pixel clear; the ink comes from the outline added around the drawn one.
    EXPECT_EQ(band("spr_monsters_mini.0").at(4, 5), INK);
    EXPECT_NE(band("spr_monsters_mini.16").at(5, 5), rgb(0xFF0000));
}

TEST(ShippedArt, AnArrowKeyShowsAnArrowAndNotAPlus) {
    // A plus has its widest row in the middle; an arrow has its head at one end of a longer shaft.
    const Art art(source_folder() / "content");
    const Image& arrow = art.image("key_arrow");
    std::vector<int> widths;
    for (int y = 0; y < arrow.height; ++y) {
        int width = 0;
        // Counts the pixels that are not fully transparent, whatever their colour.
        for (int x = 0; x < arrow.width; ++x) width += arrow.at(x, y).a != 0;
        widths.push_back(width);
    }
    // The first of the widest rows counts. Widths 1 3 5 1 1 1 1 give row 2 with four rows below
    // it, which passes; a plus of 1 1 5 1 1 has two on either side and fails.
    const int base_of_head = std::ranges::max_element(widths) - widths.begin();
    EXPECT_GT(arrow.height - 1 - base_of_head, base_of_head) << "the shaft is no longer than the head";
}

}  // namespace
}  // namespace vorlani::bake
