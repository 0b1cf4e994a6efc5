#pragma once

#include <array>
#include <cstdint>

// A baked font is a header, a record for each glyph in the order of the code points, and then the bitmaps. It is
// baked on the machine that reads it, so numbers are in that machine's byte order.

namespace vorlani {

struct FontHeader {
    static constexpr std::array<char, 4> MAGIC{'V', 'F', 'N', '1'};

    std::array<char, 4> magic = MAGIC;
    std::int32_t line_height = 0;
    std::uint32_t glyph_count = 0;
};

struct GlyphRecord {
    char32_t code = 0;
    /// From the start of the file to width x height bytes of coverage.
    std::uint32_t offset = 0;
    std::int16_t left = 0, top = 0;
    std::uint8_t width = 0, height = 0;
    std::int16_t advance = 0;
};

}  // namespace vorlani
