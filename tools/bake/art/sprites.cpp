/*
 * Turns the art into jobs that write PNG bands and, for each sprite, a text description of how the
 * bands fit together. One loaded Art is shared by all the jobs and kept alive by them. A sprite
 * from a script gets a single job, which stacks its frames and cuts the stack into bands. The
 * creature sprites are split by rows of species instead: several jobs write bands of the same
 * sprite, and the job for row 0 adds the description. Bands are numbered from the top of the
 * stacked frames, so the writers must agree with the band height that the description records.
 */
#include "bake/art/sprites.h"

#include <algorithm>

#include "bake/art/art.h"
#include "bake/art/creature.h"

namespace vorlani::bake {
namespace {

/// Raise this when the same sources would bake differently.
constexpr std::string_view VERSION = "sprites 2";

constexpr int BAND_PIXELS =
    256 * 256;                      // a sprite larger than this is cut up, so that the game loads only what it draws
constexpr int TALLEST_BAND = 4096;  // what every graphics card can hold
// SPECIES_COUNT has to be a multiple of SHEET_COLUMNS, since the division rounds down and species
// past the last full row would get no job.
constexpr int SHEET_COLUMNS = 9, SHEET_ROWS = SPECIES_COUNT / SHEET_COLUMNS;

// band_rows counts pixel rows, not frames or rows of cells.
struct Layout {
    int width, height, frames, band_rows;
};

void write_description(Outputs& out, const std::string& name, Layout layout, const Picture& picture = {}) {
    // Without a box of its own a sprite gets its whole frame. The right and bottom edges are
    // inclusive, so a 32 by 32 frame gives 0 0 31 31.
    const Box box = picture.box.value_or(Box{0, 0, layout.width - 1, layout.height - 1});
    write_file(out.file(fmt::format("sprites/{}.sprite", name)),
               fmt::format("size {} {}\nframes {}\norigin {} {}\nbox {} {} {} {}\nfps {}\nband {}\n", layout.width,
                           layout.height, layout.frames, picture.origin_x, picture.origin_y, box.left, box.top,
                           box.right, box.bottom, picture.fps, layout.band_rows));
}

void write_band(Outputs& out, const std::string& name, int index, const Image& band) {
    write_png(out.file(fmt::format("sprites/{}.{}.png", name, index)), band);
}

// Needs at least one frame, and takes the first frame's size to hold for all of them.
int band_rows(const Picture& picture) {
    const Image& frame = picture.frames[0];
    const int all_rows = frame.height * static_cast<int>(picture.frames.size());
    if (all_rows <= std::min(TALLEST_BAND, BAND_PIXELS / frame.width)) return all_rows;
    // A sheet whose single frame is too large for a band is cut between its rows of cells, so no
    // cell is split.
    if (picture.cell_height > 0 && frame.width * frame.height > BAND_PIXELS) return picture.cell_height;
    // Bands hold whole frames. Thirty frames of 100 by 50 need 1500 rows; the limit is 65536 / 100
    // = 655 rows, which holds 13 frames, so a band has 650 rows.
    const int frames_to_a_band = std::min(TALLEST_BAND, BAND_PIXELS / frame.width) / frame.height;
    // A frame that is too large by itself and has no cells still gets one whole band; without the
    // maximum the band height would be 0 and the loop in write_sprite would not end.
    return frame.height * std::max(1, frames_to_a_band);
}

void write_sprite(Outputs& out, const std::string& name, const Picture& picture) {
    const Image& first = picture.frames[0];
    const Layout layout{first.width, first.height, static_cast<int>(picture.frames.size()), band_rows(picture)};
    write_description(out, name, layout, picture);

    Image stack(layout.width, 0);
    for (const Image& frame : picture.frames) {
        // Appending the pixels works as stacking because they are stored row by row, which
        // requires frames of equal width.
        stack.pixels.insert(stack.pixels.end(), frame.pixels.begin(), frame.pixels.end());
        stack.height += frame.height;
    }
    // The last band takes what is left: 1500 rows in bands of 650 start at 0, 650 and 1300, and
    // the third has 200 rows.
    for (int top = 0; top < stack.height; top += layout.band_rows) {
        write_band(out, name, top / layout.band_rows,
                   stack.cropped(0, top, stack.width, std::min(layout.band_rows, stack.height - top)));
    }
}

void add_script_jobs(std::vector<Job>& jobs, const std::shared_ptr<const Art>& art) {
    // A new extension changes a picture without touching any file that it was last drawn from.
    std::set<std::string> extensions;
    for (const Block& block : art->blocks()) {
        if (block.kind == Block::EXTENSION)
            extensions.insert(block.name() + Path(block.heading.file).filename().string());
    }
    // Found sources are remembered by their full paths, which a copy of the project must not go on trusting.
    std::string recipe = std::string(VERSION) + std::filesystem::canonical(art->folder()).string();
    // The set yields its entries sorted and without repeats, so the order of the blocks does not
    // alter the recipe.
    for (const std::string& extension : extensions) recipe += extension;

    for (const Block& block : art->blocks()) {
        if (block.kind != Block::SPRITE) continue;
        // The source list starts empty because the sources are known once the picture is drawn;
        // the job then reports them through depend_on. The name is copied and `art` is held by
        // shared_ptr, as the job outlives this loop.
        jobs.push_back({block.name(), {}, recipe, [art, name = block.name()](Outputs& out) {
                            const Picture& picture = art->picture(name);
                            for (const Path& source : picture.sources) out.depend_on(source);
                            write_sprite(out, name, picture);
                        }});
    }
}

/// A sheet with a cell for each species and a frame for each colour variant. Each row of cells is a band.
struct CreatureSheet {
    std::string name;
    // The edge of a square cell in pixels, which has to match the size of what `draw` returns.
    int cell;
    // Gives a picture that is not yet coloured, since write_sheet_row colours it once for each
    // variant.
    Shaded (*draw)(const Creature&);
};

// Each entry adds SHEET_ROWS jobs.
const CreatureSheet CREATURE_SHEETS[] = {
    {"spr_monsters_battle_4", 4 * BATTLE_SIZE, [](const Creature& creature) { return creature.battle(4); }},
    {"spr_monsters_battle_3", 3 * BATTLE_SIZE, [](const Creature& creature) { return creature.battle(3); }},
    {"spr_monsters_battle_2", 2 * BATTLE_SIZE, [](const Creature& creature) { return creature.battle(2); }},
    {"spr_monsters_battle", BATTLE_SIZE, [](const Creature& creature) { return creature.battle(1); }},
    {"spr_monsters_mini", ICON_SIZE, [](const Creature& creature) { return creature.icon(); }},
};

/// A sprite with a frame for each species, in its own colours.
struct CreatureStrip {
    std::string name;
    int size;
    // Unlike a sheet's `draw`, this returns finished colours, as a strip has no variants.
    Image (*draw)(const Creature&);
};

const CreatureStrip CREATURE_STRIPS[] = {
    {"spr_monsters_mini_keys", ICON_SIZE, [](const Creature& creature) { return creature.icon().coloured(); }},
    {"spr_monsters_portraits", PORTRAIT_SIZE, [](const Creature& creature) { return creature.portrait(); }},
};

/// The creatures of one row of the sheets, by column.
using CreatureRow = std::map<int, Creature>;

void write_sheet_row(Outputs& out, const CreatureSheet& sheet, int row, const CreatureRow& creatures) {
    std::map<int, Shaded> cells;
    // Drawing happens once for each creature, outside the loop over variants, which then merely
    // recolours.
    for (const auto& [column, creature] : creatures) cells.emplace(column, sheet.draw(creature));
    // The same band serves all variants in turn and is not cleared between them, so colour_into
    // has to replace what the last variant left. Columns without a creature are not touched.
    Image band(SHEET_COLUMNS * sheet.cell, sheet.cell);
    for (int variant = 0; variant < VARIANT_COUNT; ++variant) {
        for (const auto& [column, cell] : cells)
            cell.colour_into(band, column * sheet.cell, creatures.at(column).colouring(variant));
        // A frame is one variant and fills SHEET_ROWS bands. If there were 10 rows, row 3 of
        // variant 2 would be band 23.
        write_band(out, sheet.name, variant * SHEET_ROWS + row, band);
    }
    // One row alone writes the description, so that the jobs of a sheet don't write the same file.
    // Row 0 has a job even when it has no creatures.
    if (row == 0) write_description(out, sheet.name, {band.width, SHEET_ROWS * sheet.cell, VARIANT_COUNT, sheet.cell});
}

void write_strip_row(Outputs& out, const CreatureStrip& strip, int row, const CreatureRow& creatures) {
    // A strip is one frame wide and its band stacks SHEET_COLUMNS frames. Species 21 is column 3
    // of row 2, so it lies 3 * size down in band 2.
    Image band(strip.size, SHEET_COLUMNS * strip.size);
    for (const auto& [column, creature] : creatures) band.draw(strip.draw(creature), 0, column * strip.size);
    write_band(out, strip.name, row, band);
    if (row == 0) write_description(out, strip.name, {strip.size, strip.size, SPECIES_COUNT, band.height});
}

/// One job for each row of each sheet, so that changing a species redoes only its own row.
void add_creature_jobs(std::vector<Job>& jobs, const std::shared_ptr<const Art>& art) {
    const std::map<int, Path> all_files = creature_files(art->folder());
    for (int row = 0; row < SHEET_ROWS; ++row) {
        // Takes the species numbers from the row's first up to, but not including, the next row's
        // first: row 2 covers 18 to 26. Gaps in the numbering do no harm.
        const std::map<int, Path> files(all_files.lower_bound(row * SHEET_COLUMNS),
                                        all_files.lower_bound((row + 1) * SHEET_COLUMNS));
        // The palette is a source of every row, so changing it redoes them all.
        std::vector<Path> sources = {art->palette_file()};
        for (const auto& [species, file] : files) sources.push_back(file);

        const auto add = [&](const auto& sprite, auto write) {
            // The job captures by value, because `files`, `row` and the parameters are gone by the
            // time it runs. `add` itself may capture by reference, as it is called at once.
            jobs.push_back(
                {fmt::format("{}.row{}", sprite.name, row), sources, std::string(VERSION), [=](Outputs& out) {
                     // The creature files are read when the job runs, not while the list of jobs
                     // is built.
                     CreatureRow creatures;
                     for (const auto& [species, file] : files)
                         creatures.try_emplace(species % SHEET_COLUMNS, file, art->palette());
                     write(out, sprite, row, creatures);
                 }});
        };
        for (const CreatureSheet& sheet : CREATURE_SHEETS) add(sheet, write_sheet_row);
        for (const CreatureStrip& strip : CREATURE_STRIPS) add(strip, write_strip_row);
    }
}

}  // namespace

std::vector<Job> sprite_jobs(const Path& content) {
    const auto art = std::make_shared<const Art>(content);
    std::vector<Job> jobs;
    add_script_jobs(jobs, art);
    add_creature_jobs(jobs, art);
    return jobs;
}

}  // namespace vorlani::bake
