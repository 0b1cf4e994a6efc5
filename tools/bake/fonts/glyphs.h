// The two sources of glyphs: our own pixel grids, and installed fonts.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "bake/source.h"

namespace vorlani::bake {

struct GlyphBitmap {
    int advance = 0;
    /// From the pen on the baseline, so `top` is mostly negative.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};
using GlyphSet = std::map<char32_t, GlyphBitmap>;

/// Stands in for every character that a font lacks.
constexpr char32_t MISSING_GLYPH = 0xFFFD;

GlyphSet parse_glyph_grids(const std::vector<Line>& lines);

enum class Repertoire {
    ALL,
    NO_KANJI,
    /// The letters and the 2,350 syllables of everyday Korean.
    HANGUL,
};
GlyphSet render_face(const Path& file, int pixel_size, Repertoire repertoire);

}  // namespace vorlani::bake
