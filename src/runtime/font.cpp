/*
 * Serves glyph metrics and bitmaps from baked font files. Each call passes its font index through
 * a table of replacements to a cached reader, which keeps its file open. The reader takes in the
 * header and the list of characters at once, but a bitmap only when its character is first asked
 * for. Nothing is removed from either cache, and both are maps whose elements never move, so a
 * returned Glyph and its coverage stay valid even after set_font_file().
 */
#include "runtime/font.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "runtime/files.h"
#include "runtime/font_file.h"
#include "runtime/system.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr std::uint32_t UNICODE_SIZE = 0x110000;

/// Holds the list of a font's characters, and reads each bitmap when it is first asked for.
class BakedFont {
public:
    explicit BakedFont(int index) : file_(asset_path(fmt::format("fonts/{}.font", index)), std::ios::binary) {
        if (read_records()) return;
        // A half-read header or list is dropped whole, so the font then has height 0 and find()
        // gives null even for the replacement character.
        header_ = {};
        records_.clear();
        debug_log(fmt::format("Font {} could not be read.", index));
    }

    int height() const { return header_.line_height; }

    const GlyphRecord* find(char32_t code) const {
        // The binary search needs the records in ascending order of code. With codes 65 and 67, a
        // search for 66 stops at 67, hence the test for equality.
        const auto found = std::ranges::lower_bound(records_, code, {}, &GlyphRecord::code);
        return found != records_.end() && found->code == code ? &*found : nullptr;
    }

    const Glyph& glyph(char32_t code) {
        const auto [place, is_new] = loaded_.try_emplace(code);
        if (is_new) load(find(code) ? find(code) : find(REPLACEMENT_CHARACTER), place->second);
        return place->second.glyph;
    }

private:
    struct Loaded {
        Glyph glyph;
        std::vector<std::uint8_t> coverage;
    };

    template <class Item>
    bool read(std::span<Item> items) {
        return file_.read(reinterpret_cast<char*>(items.data()), items.size_bytes()).good();
    }

    bool read_records() {
        if (!read(std::span(&header_, 1))) return false;
        // The count is checked before it sizes the list, so a damaged header cannot ask for more
        // than 0x110000 records.
        if (header_.magic != FontHeader::MAGIC || header_.glyph_count > UNICODE_SIZE) return false;
        records_.resize(header_.glyph_count);
        return read(std::span(records_));
    }

    void load(const GlyphRecord* record, Loaded& into) {
        if (!record) return;
        into.coverage.resize(record->width * record->height);
        into.glyph = {record->advance, record->left, record->top, record->width, record->height, into.coverage.data()};
        // What a damaged file no longer holds stays blank.
        file_.clear();
        // The stream is cleared first because a seek does nothing after a failed read, and one
        // damaged glyph would then blank every later one.
        file_.seekg(record->offset);
        read(std::span(into.coverage));
    }

    std::ifstream file_;
    FontHeader header_;
    std::vector<GlyphRecord> records_;
    std::unordered_map<char32_t, Loaded> loaded_;
};

std::map<int, int> other_files;

BakedFont& baked_font(int font) {
    static std::map<int, BakedFont> opened;
    // Looked up once, not followed further: with 1 set to 2 and 2 set to 3, font 1 reads file 2.
    const auto other = other_files.find(font);
    const int file = other == other_files.end() ? font : other->second;
    return opened.try_emplace(file, file).first->second;
}

}  // namespace

const Glyph& font_glyph(int font, char32_t code) { return baked_font(font).glyph(code); }

bool font_has_glyph(int font, char32_t code) { return baked_font(font).find(code) != nullptr; }

int font_height(int font) { return baked_font(font).height(); }

void set_font_file(int font, int file) { other_files[font] = file; }

}  // namespace vorlani
