#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "bake/fonts/glyphs.h"
#include "bake/fonts/recode.h"

namespace vorlani::bake {
namespace {

constexpr char32_t FIRST_PRINTABLE = 0x20;
/// Kanji, Hangul and their kin lie between these two.
constexpr char32_t END_OF_KANA = 0x3100, FULL_WIDTH_FORMS = 0xFF00;

// KS X 1001 numbers a character by its row and its cell, both from 0x21. EUC-KR is those two bytes with the top bit
// set.
constexpr int FIRST_CELL = 0x21, LAST_CELL = 0x7E;
constexpr int LETTER_ROW = 0x24, FIRST_SYLLABLE_ROW = 0x30, LAST_SYLLABLE_ROW = 0x48;
constexpr int TOP_BIT = 0x80;

/// The KS X 1001 number of each character.
std::map<char32_t, FT_ULong> common_hangul() {
    std::string bytes;
    std::vector<FT_ULong> numbers;
    for (int row = LETTER_ROW; row <= LAST_SYLLABLE_ROW; row = std::max(row + 1, FIRST_SYLLABLE_ROW)) {
        for (int cell = FIRST_CELL; cell <= LAST_CELL; ++cell) {
            bytes += {static_cast<char>(row | TOP_BIT), static_cast<char>(cell | TOP_BIT)};
            numbers.push_back(row << 8 | cell);
        }
    }
    std::map<char32_t, FT_ULong> hangul;
    size_t next = 0;
    for (char32_t code : recode(bytes, "EUC-KR")) hangul[code] = numbers[next++];
    return hangul;
}

/// The face's own glyph number for each wanted character.
std::map<char32_t, FT_UInt> glyph_numbers(FT_Face face, Repertoire repertoire) {
    std::map<char32_t, FT_UInt> numbers;
    if (repertoire == Repertoire::HANGUL) {
        // The Korean bitmap fonts are older than Unicode, and FreeType selects no map for them.
        const bool unicode = face->charmap != nullptr;
        if (!unicode && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
        for (const auto& [code, korean_code] : common_hangul()) {
            if (const FT_UInt number = FT_Get_Char_Index(face, unicode ? code : korean_code)) numbers[code] = number;
        }
        return numbers;
    }
    FT_UInt number = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &number); number != 0; code = FT_Get_Next_Char(face, code, &number)) {
        const bool wanted = repertoire == Repertoire::ALL || code < END_OF_KANA || code >= FULL_WIDTH_FORMS;
        if (wanted && code >= FIRST_PRINTABLE) numbers[code] = number;
    }
    numbers.try_emplace(MISSING_GLYPH, 0);
    return numbers;
}

GlyphBitmap copy_of(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& bitmap = slot.bitmap;
    GlyphBitmap glyph{.advance = static_cast<int>((slot.advance.x + 32) / 64),
                      .left = slot.bitmap_left,
                      .top = -slot.bitmap_top,
                      .width = static_cast<int>(bitmap.width),
                      .height = static_cast<int>(bitmap.rows)};
    for (int y = 0; y < glyph.height; ++y) {
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            const bool one_bit = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
            glyph.coverage.push_back(one_bit ? (row[x / 8] >> (7 - x % 8) & 1) * 255 : row[x]);
        }
    }
    return glyph;
}

}  // namespace

GlyphSet render_face(const Path& file, int pixel_size, Repertoire repertoire) {
    // One library for each call, as jobs run side by side. Closing it closes its face.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> closer(library, &FT_Done_FreeType);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw SourceError(file, 0, "is not a font");
    const FT_Error unsized = FT_IS_SCALABLE(face) ? FT_Set_Pixel_Sizes(face, 0, pixel_size) : FT_Select_Size(face, 0);
    if (unsized) throw SourceError(file, 0, fmt::format("has no size {}", pixel_size));

    GlyphSet glyphs;
    for (const auto& [code, number] : glyph_numbers(face, repertoire)) {
        if (FT_Load_Glyph(face, number, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0) glyphs[code] = copy_of(*face->glyph);
    }
    // The Korean bitmaps keep their gap on the left and ours on the right, so a full stop would touch its syllable.
    if (repertoire == Repertoire::HANGUL && !FT_IS_SCALABLE(face)) {
        for (auto& [code, glyph] : glyphs) --glyph.left;
    }
    return glyphs;
}

}  // namespace vorlani::bake
