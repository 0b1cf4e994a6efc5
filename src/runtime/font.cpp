#include "runtime/font.h"

namespace vorlani {

const Glyph& font_glyph(int, char32_t) {
    static const Glyph blank{.advance = 5};
    return blank;
}

bool font_has_glyph(int, char32_t) { return true; }

int font_height(int) { return 10; }

void set_font_file(int, int) {}

}  // namespace vorlani
