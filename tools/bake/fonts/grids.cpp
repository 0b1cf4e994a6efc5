/*
 * Reads glyphs drawn as rows of . and #, several side by side in a block. A line is either a
 * directive or the heading of a block, whose rows run to the next blank line. The reader goes down
 * the lines once and keeps the ascent and the glyphs so far, so aliases and accents can use only
 * what stands above them. Every glyph enters the set through one method, which refuses a character
 * given twice.
 */
#include <algorithm>
#include <span>

#include "bake/fonts/glyphs.h"
#include "bake/fonts/recode.h"

namespace vorlani::bake {
namespace {

constexpr uint8_t FULL = 255;
constexpr int LETTER_GAP = 1;
constexpr int ACCENT_GAP = 1;
constexpr std::u32string_view SPACES = U" \u00A0\u202F";

using Words = std::vector<std::string>;

/// Line::words will not do: here a quotation mark is a character like any other.
Words plain_words(const Line& line) {
    Words words = split(line.text, ' ');
    std::erase(words, "");
    return words;
}

std::u32string characters(const Line& line, const std::string& word, size_t count) {
    const std::u32string codes = recode(word, "UTF-8");
    // recode stops at the first bad byte, so broken UTF-8 can show up here as too few characters.
    if (codes.size() != count) line.fail(fmt::format("expected {} character(s), not \"{}\"", count, word));
    return codes;
}

// Starts at the bottom, so a glyph without ink ends with height 0 and its top unmoved. With an
// ascent of 8, ten rows of which two at the top and one at the bottom are blank become seven, with
// a top of -6. The width and the advance stay.
void trim_blank_rows(GlyphBitmap& glyph) {
    const auto row_is_blank = [&](int y) {
        return std::ranges::count(std::span(glyph.coverage).subspan(y * glyph.width, glyph.width), FULL) == 0;
    };
    while (glyph.height > 0 && row_is_blank(glyph.height - 1)) --glyph.height;
    int blank = 0;
    while (blank < glyph.height && row_is_blank(blank)) ++blank;
    glyph.coverage.resize(glyph.height * glyph.width);
    glyph.coverage.erase(glyph.coverage.begin(), glyph.coverage.begin() + blank * glyph.width);
    glyph.top += blank;
    glyph.height -= blank;
}

// The caller must make room for the whole glyph. Its blank pixels overwrite too.
void stamp(GlyphBitmap& onto, const GlyphBitmap& glyph, int left, int top) {
    for (int y = 0; y < glyph.height; ++y) {
        std::copy_n(&glyph.coverage[y * glyph.width], glyph.width, &onto.coverage[(top + y) * onto.width + left]);
    }
}

// Over a letter 5 wide and 7 high, an accent of 2 by 2 gives a rise of 3: the result is 10 high,
// with the accent at column 2 and the letter at row 3. Taking the rise off the top keeps the
// letter on its baseline. The advance is still the letter's.
GlyphBitmap with_accent(const GlyphBitmap& letter, const GlyphBitmap& accent) {
    const int rise = accent.height + ACCENT_GAP;
    GlyphBitmap result = letter;
    result.top -= rise;
    result.height += rise;
    result.width = std::max(letter.width, accent.width);
    result.coverage.assign(result.width * result.height, 0);
    stamp(result, accent, (result.width - accent.width + 1) / 2, 0);
    stamp(result, letter, 0, rise);
    return result;
}

class GridReader {
public:
    GlyphSet read(std::span<const Line> lines) {
        while (!lines.empty()) {
            // The lines to move on by: one for a directive, or a heading and its rows. A directive
            // right under the last row would be read as a row, because only a blank line ends a
            // block.
            size_t used = 1;
            if (!read_directive(lines.front())) {
                while (used < lines.size() && !plain_words(lines[used]).empty()) ++used;
                read_block(lines.front(), lines.subspan(1, used - 1));
            }
            lines = lines.subspan(used);
        }
        return glyphs_;
    }

private:
    bool read_directive(const Line& line) {
        const Words words = plain_words(line);
        if (words.empty() || words[0] == "//") return true;
        if (words[0] == "ascent") {
            ascent_ = line.integer(1);
        } else if (words[0] == "space") {
            for (char32_t space : SPACES) add(line, space, {.advance = line.integer(1)});
        } else if (words[0] == "alias") {
            for (const std::string& word : std::span(words).subspan(1)) {
                // The first character is drawn already, and the second gets the same picture.
                const std::u32string pair = characters(line, word, 2);
                add(line, pair[1], drawn(line, pair[0]));
            }
        } else if (words[0] == "accent" && words.size() > 1) {
            // This reference stays good while letters are added, because a map does not move its
            // elements.
            const GlyphBitmap& accent = drawn(line, characters(line, words[1], 1)[0]);
            for (const std::string& word : std::span(words).subspan(2)) {
                const std::u32string pair = characters(line, word, 2);
                add(line, pair[1], with_accent(drawn(line, pair[0]), accent));
            }
        } else {
            return false;
        }
        return true;
    }

    void read_block(const Line& heading, std::span<const Line> rows) {
        const Words names = plain_words(heading);
        if (rows.empty()) heading.fail("these characters have no rows");
        // The first row lies ascent_ rows above the baseline, so the ascent has to be set before
        // the blocks that need it.
        std::vector<GlyphBitmap> block(names.size(), {.top = -ascent_});
        for (const Line& row : rows) {
            const Words cells = plain_words(row);
            if (cells.size() != names.size()) row.fail(fmt::format("expected {} glyphs in this row", names.size()));
            for (size_t index = 0; index < cells.size(); ++index) add_row(row, cells[index], block[index]);
        }
        for (size_t index = 0; index < names.size(); ++index) {
            trim_blank_rows(block[index]);
            add(heading, characters(heading, names[index], 1)[0], block[index]);
        }
    }

    static void add_row(const Line& line, const std::string& cells, GlyphBitmap& glyph) {
        if (cells.find_first_not_of(".#") != cells.npos) line.fail("a glyph is drawn with . and # only");
        // The first row sets the width, and later ones must match it. Neighbours in the block may
        // be wider or narrower.
        if (glyph.height > 0 && std::ssize(cells) != glyph.width) line.fail("a glyph's rows differ in width");
        glyph.width = static_cast<int>(cells.size());
        glyph.advance = glyph.width + LETTER_GAP;
        ++glyph.height;
        for (char cell : cells) glyph.coverage.push_back(cell == '#' ? FULL : 0);
    }

    const GlyphBitmap& drawn(const Line& line, char32_t code) const {
        if (!glyphs_.contains(code)) line.fail(fmt::format("U+{:04X} has not been drawn yet", uint32_t{code}));
        return glyphs_.at(code);
    }

    void add(const Line& line, char32_t code, const GlyphBitmap& glyph) {
        if (!glyphs_.emplace(code, glyph).second) line.fail(fmt::format("U+{:04X} is drawn twice", uint32_t{code}));
    }

    GlyphSet glyphs_;
    int ascent_ = 0;
};

}  // namespace

GlyphSet parse_glyph_grids(const std::vector<Line>& lines) { return GridReader().read(lines); }

}  // namespace vorlani::bake
