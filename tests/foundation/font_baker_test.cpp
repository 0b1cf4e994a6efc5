/*
 * Feeds small glyph sources to the parser as text and checks the glyphs built from them or, for a
 * faulty source, the reported place.
 */
#include <gmock/gmock.h>

#include "bake/fonts/glyphs.h"

namespace vorlani::bake {
namespace {

GlyphSet parse(std::string_view source) { return parse_glyph_grids(split_lines(source, "test.glyphs")); }

TEST(GlyphGrids, AnAccentSitsOnePixelAboveItsLetter) {
    const GlyphSet glyphs = parse("ascent 3\n\no  \"\n.. #\n## .\n## .\n\naccent \" oö\n");
    const GlyphBitmap& accented = glyphs.at(U'ö');
    EXPECT_EQ(accented.top, -4);
    EXPECT_EQ(accented.advance, glyphs.at('o').advance);
    EXPECT_THAT(accented.coverage, testing::ElementsAre(0, 255, 0, 0, 255, 255, 255, 255));
}

TEST(GlyphGrids, FaultsAreNamedByFileAndLine) {
    // In each source the fault stands on the third line, such as a grid row that ends short.
    for (const char* source : {"a b\n# #\n#\n", "a\n##\n#\n", "a\n#\nx\n", "\n\nalias ab\n", "\n\nab\n#\n"}) {
        EXPECT_THAT([&] { parse(source); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr("test.glyphs:3")));
    }
}

}  // namespace
}  // namespace vorlani::bake
