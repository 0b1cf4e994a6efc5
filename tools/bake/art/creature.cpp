/*
 * Reads a creature's SVG file and makes its battle picture, icon and portrait from it. The
 * constructor does the checking: it parses the figure, marks the parts that keep their colour,
 * settles where the face is and reads a hand-drawn icon if there is one. The livery is worked out
 * last, from a finished battle picture. The drawing methods then just shade the stored figure at
 * the scale they need.
 */
#include "bake/art/creature.h"

#include <algorithm>

#include "bake/art/layer.h"

namespace vorlani::bake {
namespace {

constexpr Rgba WHITE = rgb(0xFFFFFF);

/// Flat black and white are teeth, claws, mouths and glints, which no variant should dye.
bool is_black_or_white(Rgba colour) { return colour == INK || colour == WHITE || brightness(colour) < 0.1; }

// The palette is a copy, so colours defined for this icon do not reach the rest of the file. The
// try block spans the whole function and gives errors the element's line.
Shaded read_icon(const Element& element, const Path& file, Palette palette) try {
    const auto assignments = [&](const std::string& key) {
        std::vector<std::string> words = split(element.attribute(key), ' ');
        std::erase(words, "");
        return words;
    };
    // Definitions come before the kept colours, which may use the new names.
    for (const std::string& assignment : assignments("colours")) palette.define(assignment);
    std::vector<Rgba> kept;
    for (const std::string& name : assignments("keep")) kept.push_back(palette.colour(name));

    std::vector<Line> rows = split_lines(element.text, file);
    for (Line& row : rows) row.number += element.line - 1;
    std::erase_if(rows, [](const Line& row) { return row.words.empty(); });
    const Image grid = read_grid(rows, palette)[0];
    if (grid.width != ICON_SIZE || grid.height != ICON_SIZE)
        throw ArtError("the icon is {} x {}, not {} square", grid.width, grid.height, ICON_SIZE);

    Shaded icon(ICON_SIZE, ICON_SIZE);
    for (size_t i = 0; i < grid.pixels.size(); ++i) {
        const Rgba colour = grid.pixels[i];
        // For a colour not seen before this is paints.size(), which is just the index that the
        // push_back below gives it.
        icon.pixels[i].paint = std::ranges::find(icon.paints, colour, &Shaded::Paint::colour) - icon.paints.begin();
        if (icon.pixels[i].paint < icon.paints.size()) continue;
        icon.paints.push_back({colour, is_black_or_white(colour) || std::ranges::count(kept, colour) > 0});
    }
    // Ink is not itself outlined, so this completes only what the artist left open.
    icon.add_outline();
    return icon;
} catch (const ArtError& error) {
    throw SourceError(file, element.line, error.what());
}

}  // namespace

std::map<int, Path> creature_files(const Path& art_folder) {
    std::map<int, Path> files;
    for (const Path& file : find_files(art_folder / "creatures", ".svg")) {
        const Line whole_file{file.string()};
        // The number is what stands before the first underscore of the file name, so "007_x.svg"
        // is species 7.
        const int species = whole_file.to_integer(split(file.stem().string(), '_')[0]);
        if (species < 0 || species >= SPECIES_COUNT) whole_file.fail("no species has this number");
        if (!files.emplace(species, file).second) whole_file.fail("has the number of " + files[species].string());
    }
    return files;
}

Creature::Creature(const Path& file, const Palette& palette) {
    const Element svg = parse_xml(read_file(file), file);
    const Line root{file.string(), svg.line};
    figure_ = read_figure(svg, file, palette);
    if (figure_.view.width() != BATTLE_SIZE || figure_.view.height() != BATTLE_SIZE)
        root.fail("expected viewBox=\"0 0 56 56\"");

    Bounds eyes;
    for (Part& part : figure_.parts) {
        // Ink is kept on any part, other near-blacks and white only on flat ones. A mark that the
        // figure already carries is never taken away.
        part.keeps_colour |= part.colour == INK || (part.role == Role::FLAT && is_black_or_white(part.colour));
        if (part.eye) eyes.add(part.shape);
    }
    // Without eyes the middle of the view serves as the face; a face attribute overrides both.
    face_ = eyes.empty() ? figure_.view.centre() : eyes.centre();
    if (svg.attributes.contains("face")) {
        const Line face{root.file, root.number, "", split(svg.attribute("face"), ' ')};
        face_ = {face.real(0), face.real(1)};
        if (face.words.size() > 2) face_size_ = face.real(2);
        // Portraits are scaled by PORTRAIT_SIZE over the face size, so this holds the enlargement
        // to about 4.
        if (face_size_ < PORTRAIT_SIZE / 4) face.fail("the face is too small to make a portrait of");
    }

    const auto icon = std::ranges::find(svg.children, "icon", &Element::name);
    if (icon != svg.children.end()) drawn_icon_ = read_icon(*icon, file, palette);
    // Has to follow the marking of the parts above, since battle() shades the figure as it now
    // stands.
    livery_ = livery_of(battle(1));
}

// The last argument is half the scale rounded up: 1 for scales 1 and 2, 2 for 3 and 4.
Shaded Creature::battle(int scale) const { return shade(figure_, scale, (scale + 1) / 2); }

Shaded Creature::icon() const { return drawn_icon_ ? *drawn_icon_ : automatic_icon(figure_, face_); }

Image Creature::portrait() const {
    const double scale = PORTRAIT_SIZE / face_size_;
    // Measures the face from the view's corner in pixels of the enlarged figure: at scale 2, a
    // face 28 to the right and 20 down is centred on (56, 40). The crop then reaches half a
    // portrait to either side.
    const Point centre = (face_ - Point{figure_.view.left, figure_.view.top}) * scale;
    return shade(figure_, scale)
        .coloured()
        .cropped(std::lround(centre.x) - PORTRAIT_SIZE / 2, std::lround(centre.y) - PORTRAIT_SIZE / 2, PORTRAIT_SIZE,
                 PORTRAIT_SIZE);
}

}  // namespace vorlani::bake
