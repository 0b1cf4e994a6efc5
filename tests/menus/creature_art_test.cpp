/*
 * Checks the function that shortens text to a pixel width against a slow and obvious version of
 * the same rule. One test compares the two over short texts and many widths, among them line
 * breaks, wide scripts and broken UTF-8. The other feeds in text of 100,000 bytes, where the slow
 * version measures just the beginning.
 */
#include "menus/creature_art.h"

#include "foundation/shortcuts.h"
#include "runtime/draw.h"
#include "runtime/utf8.h"
#include "support/runtime_fixture.h"

namespace vorlani {
namespace {

/// The plain way: drop a character from the end and measure it all again, until it fits.
std::string cut_slowly(std::string_view words, int width) {
    std::string shown(words);
    // Counts characters, not bytes. The loop stops at one character, so \"Wi\" in width 0 becomes
    // \"W..\" although that is still too wide, and an empty or one-character text comes back
    // whole.
    for (int kept = text_length(words) - 1; kept >= 1 && text_width(shown) > width; --kept) {
        // Slices the original words each time, so that the dots of the last try do not pile up.
        shown = std::string(text_slice(words, 0, kept)) + "..";
    }
    return shown;
}

struct FitText : RuntimeFixture {
    // Widths depend on the chosen font, so it is set before anything is measured.
    FitText() { font(FONT_MAIN); }
};

TEST_F(FitText, CutsWhereMeasuringEveryCandidateWouldCut) {
    // The last text is written in two parts because A is a hex digit and would otherwise be read
    // as part of the escape before it.
    const std::string words[] = {"",
                                 "W",
                                 "Wi",
                                 "Wimblewort",
                                 "WWWWWWWWWWWWWWWWWWWW",
                                 "Ælfrïc the Çlever",
                                 "あいうえおかきくけこ",
                                 "two\nlines and a long one",
                                 "a much longer first line\nshort",
                                 "ends in a break\n",
                                 "bad \xE3\x81 bytes \xFF\xC3 here \xF0\x9F",
                                 "\xE3\x81"
                                 "A"};
    for (const std::string& text : words) {
        const int whole = text_width(text);
        // The last three widths surround the exact fit, where an off-by-one would show.
        for (int width : {-1, 0, 1, 5, 12, 20, 33, 47, 60, whole - 1, whole, whole + 1}) {
            EXPECT_EQ(OBC_FIT_TEXT(text, width), cut_slowly(text, width)) << text << " in " << width;
        }
    }
}

TEST_F(FitText, AHugeNameIsCutAsItsBeginningWouldBe) {
    // Past the width only the beginning counts, so the plain way may measure a short one.
    for (const std::string piece : {"Wil", "ö\xFF", "あ"}) {
        std::string huge;
        while (huge.size() < 100'000) huge += piece;
        // Each piece is 3 bytes long, so this is 180 bytes and ends between two pieces, never
        // inside a character.
        const std::string beginning = huge.substr(0, 60 * piece.size());
        for (int width : {0, 40, 120}) {
            const std::string cut = OBC_FIT_TEXT(huge, width);
            // EXPECT_EQ would print the whole text on failure, which may be huge, so the message
            // is limited to 99 bytes.
            EXPECT_TRUE(cut == cut_slowly(beginning, width)) << piece << " in " << width << ": " << cut.substr(0, 99);
        }
    }
}

}  // namespace
}  // namespace vorlani
