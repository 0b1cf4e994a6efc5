/*
 * Turns the font list into one job for each font, which bakes its glyphs into a single binary
 * file. Installed fonts are looked up while the jobs are made, so a missing one is an error even
 * when nothing needs baking. Glyphs are read or rendered only when a job runs, then set against
 * the top of the line and encoded.
 */
#include "bake/fonts/fonts.h"

#include "bake/fonts/glyphs.h"
#include "runtime/font_file.h"

namespace vorlani::bake {
namespace {

// Part of each job's recipe, which run_jobs hashes: changing it bakes every font again.
constexpr std::string_view BAKER_VERSION = "fonts 2";
constexpr const char* FONT_FOLDERS[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

struct GlyphSource {
    Path file;
    int baseline = 0;
    /// 0 for a file of pixel grids.
    int pixel_size = 0;
    Repertoire repertoire = Repertoire::ALL;
};

struct FontRecipe {
    int index = 0;
    int line_height = 0;
    std::vector<GlyphSource> sources;
};

/// By file name alone, because every distribution has folders of its own.
Path installed_font(const Line& line) {
    for (const char* folder : FONT_FOLDERS) {
        for (const Path& file : find_files(folder, Path(line.word(1)).extension().string())) {
            if (file.filename() == line.word(1)) return file;
        }
    }
    line.fail(fmt::format("the font {} is not installed", line.word(1)));
}

Repertoire repertoire_of(const Line& line) {
    // The fifth word is optional: face, file, baseline, size, then the repertoire.
    if (line.words.size() <= 4) return Repertoire::ALL;
    if (line.word(4) == "hangul") return Repertoire::HANGUL;
    if (line.word(4) == "no-kanji") return Repertoire::NO_KANJI;
    line.fail("expected hangul or no-kanji");
}

std::vector<FontRecipe> read_recipes(const Path& list) {
    std::vector<FontRecipe> fonts;
    for (const Line& line : read_lines(list)) {
        if (line.words.empty()) continue;
        if (line.word(0) == "font") {
            fonts.push_back({line.integer(1), line.integer(2)});
        } else if (fonts.empty()) {
            line.fail("expected font");
        } else if (line.word(0) == "grid") {
            // Joins the font named last. The pixel size stays 0, which tells gather_glyphs to
            // parse a grid.
            fonts.back().sources.push_back({list.parent_path() / line.word(1), line.integer(2)});
        } else if (line.word(0) == "face") {
            fonts.back().sources.push_back(
                {installed_font(line), line.integer(2), line.integer(3), repertoire_of(line)});
        } else {
            line.fail("expected font, grid or face");
        }
    }
    return fonts;
}

/// With every glyph's `top` counted from the top of the line.
GlyphSet gather_glyphs(const FontRecipe& font) {
    GlyphSet glyphs;
    for (const GlyphSource& source : font.sources) {
        GlyphSet more = source.pixel_size > 0 ? render_face(source.file, source.pixel_size, source.repertoire)
                                              : parse_glyph_grids(read_lines(source.file));
        // With the baseline at 10, a glyph whose top is 8 rows above it goes from -8 to 2.
        for (auto& [code, glyph] : more) glyph.top += source.baseline;
        // merge passes over characters that are there already, so the earlier source wins and the
        // order in the list matters.
        glyphs.merge(more);
    }
    return glyphs;
}

template <class Record>
void append_record(std::string& bytes, const Record& record) {
    // Copies the record's memory as it is, so the file has the struct's layout and this machine's
    // byte order.
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

std::string encode_font(int line_height, const GlyphSet& glyphs) {
    // Offsets count from the start of the file, and a bitmap takes one byte for each pixel. After
    // a first glyph of 5 by 7, the second one's offset is first_bitmap + 35.
    const size_t first_bitmap = sizeof(FontHeader) + glyphs.size() * sizeof(GlyphRecord);
    std::string records, bitmaps;
    append_record(records, FontHeader{.line_height = line_height, .glyph_count = static_cast<uint32_t>(glyphs.size())});
    for (const auto& [code, glyph] : glyphs) {
        append_record(records, GlyphRecord{.code = code,
                                           .offset = static_cast<uint32_t>(first_bitmap + bitmaps.size()),
                                           .left = static_cast<int16_t>(glyph.left),
                                           .top = static_cast<int16_t>(glyph.top),
                                           .width = static_cast<uint8_t>(glyph.width),
                                           .height = static_cast<uint8_t>(glyph.height),
                                           .advance = static_cast<int16_t>(glyph.advance)});
        bitmaps.append(glyph.coverage.begin(), glyph.coverage.end());
    }
    return records + bitmaps;
}

}  // namespace

std::vector<Job> font_jobs(const Path& content) {
    const Path list = content / "fonts" / "fonts.txt";
    std::vector<Job> jobs;
    for (const FontRecipe& font : read_recipes(list)) {
        // The list is a source of every job, so an edit to it bakes all fonts again, and the
        // recipe need not repeat its numbers.
        Job job{.name = std::to_string(font.index), .sources = {list}, .recipe = std::string(BAKER_VERSION)};
        for (const GlyphSource& source : font.sources) job.sources.push_back(source.file);
        // Holds a copy, because the recipes are gone by the time the job runs.
        job.run = [font](Outputs& outputs) {
            write_file(outputs.file(fmt::format("fonts/{}.font", font.index)),
                       encode_font(font.line_height, gather_glyphs(font)));
        };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace vorlani::bake
