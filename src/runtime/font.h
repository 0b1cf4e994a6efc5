#pragma once

#include <cstdint>

namespace vorlani {

struct Glyph {
    int advance = 0;
    /// Where the bitmap lies, from the pen at the top of the line.
    int left = 0, top = 0, width = 0, height = 0;
    /// One byte a pixel, row by row.
    const std::uint8_t* coverage = nullptr;
};

/// Fonts are baked as "fonts/<index>.font" and read when first used. A character that the font lacks gives its
/// "missing" box; a font that does not exist gives empty glyphs.
const Glyph& font_glyph(int font, char32_t code);
bool font_has_glyph(int font, char32_t code);
int font_height(int font);
/// Has the font read its glyphs from the file of another index from now on.
void set_font_file(int font, int file);

}  // namespace vorlani
