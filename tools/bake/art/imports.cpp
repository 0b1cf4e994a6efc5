/*
 * Turns a statement's words into a layer of frames, taken from a creature, an SVG file, another
 * picture, a grid or inline SVG. Vector sources are read as a figure, changed by the words that
 * concern drawings, and only then shaded into pixels. Those words must be pulled out first,
 * because the position is read next and whatever remains is left for the modifiers. Files read on
 * the way are added to the shared set of sources.
 */
#include "bake/art/imports.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "bake/art/creature.h"
#include "bake/art/shading.h"

namespace vorlani::bake {
namespace {

constexpr std::string_view CREATURE_PREFIX = "creature/", ICON_PREFIX = "icon/";

/// Takes the optional position that precedes the modifiers.
Layer placed(std::vector<Image> frames, Words& words) {
    // A next word that is no modifier must be the x of a position, and y has to follow it.
    if (words.done() || is_modifier(words.peek())) return {std::move(frames)};
    return {std::move(frames), words.integer(), words.integer()};
}

void keep_parts(Figure& figure, const std::string& list, bool named) {
    const std::vector<std::string> ids = split(list, ',');
    std::erase_if(figure.parts, [&](const Part& part) {
        // With named set, parts that match no id go; without it, those that match go. A part also
        // carries the ids of its groups, so naming a group covers all the parts in it.
        return (std::ranges::find_first_of(part.ids, ids) != part.ids.end()) != named;
    });
}

/// These words change the drawing before it becomes pixels, wherever they stand among the modifiers.
Image pixelated(Figure figure, Words& words, const Recolouring& recolour = {}) {
    if (words.pull("bare")) figure.outlined = false;
    if (words.pull("hide", 1)) keep_parts(figure, words.word(), false);
    if (words.pull("only", 1)) keep_parts(figure, words.word(), true);
    if (words.pull("view", 4)) {
        const Point corner{words.real(), words.real()}, size{words.real(), words.real()};
        // The script gives a corner and a size, but the view is kept as edges: 2 3 10 20 becomes
        // 2, 3, 12, 23.
        figure.view = {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    const double zoom = words.pull("zoom", 1) ? std::max(0.0, words.real()) : 1;
    return shade(figure, zoom).coloured(recolour);
}

Path figure_file(const std::string& name, const Path& script, const Art& art) {
    // The script's own folder comes first, so a file there hides one of the same name in the art
    // folder.
    for (const Path& folder : {script.parent_path(), art.folder()}) {
        if (std::filesystem::is_regular_file(folder / name)) return (folder / name).lexically_normal();
    }
    throw ArtError("there is no file '{}'", name);
}

Image creature_image(const std::string& name, Importer& from) {
    const int species = static_cast<int>(from.words.evaluate(name.substr(name.find('/') + 1)));
    const std::map<int, Path> files = creature_files(from.art.folder());
    if (!files.contains(species)) throw ArtError("species {} has not been drawn", species);
    from.sources.insert(files.at(species));
    const Creature creature(files.at(species), from.art.palette());
    const Recolouring recolour = creature.colouring(from.words.pull("variant", 1) ? from.words.integer() : 0);
    // An icon does not go through pixelated, so words such as zoom or hide are not taken for it.
    return name.starts_with(ICON_PREFIX) ? creature.icon().coloured(recolour)
                                         : pixelated(creature.figure(), from.words, recolour);
}

}  // namespace

Layer Importer::put() {
    const std::string reference = words.word();
    const size_t colon = reference.find(':');
    const std::string name = reference.substr(0, colon);
    if (name.starts_with(CREATURE_PREFIX) || name.starts_with(ICON_PREFIX))
        return placed({creature_image(name, *this)}, words);
    if (name.ends_with(".svg")) {
        // The insertion yields the stored path whether or not it was there already.
        const Path file = *sources.insert(figure_file(name, statement.line.file, art)).first;
        return placed({pixelated(read_figure(parse_xml(read_file(file), file), file, words.palette), words)}, words);
    }

    const Picture& picture = art.picture(name);
    // The sources of the other picture count as this one's too.
    sources.insert(picture.sources.begin(), picture.sources.end());
    std::vector<int> indexes(picture.frames.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    if (colon != reference.npos) indexes = words.list(reference.substr(colon + 1));
    const bool regroups = words.has_ahead("strip") || words.has_ahead("cut") || words.has_ahead("pick");
    // Modifiers that regroup frames need the whole set. Otherwise one frame is enough, and the
    // list repeats: with indexes 2, 4, 6 a moment of index 4 takes 4 % 3 = 1, which is frame 4.
    if (!all_frames && !regroups) indexes = {indexes[words.moment.index % indexes.size()]};

    std::vector<Image> frames;
    for (const int index : indexes) {
        if (index < 0 || index >= std::ssize(picture.frames)) throw ArtError("'{}' has no frame {}", name, index);
        frames.push_back(picture.frames[index]);
    }
    return placed(std::move(frames), words);
}

Layer Importer::grid() { return placed(read_grid(statement.data, words.palette), words); }

Layer Importer::svg() {
    // Blank lines are put back, so that a fault is reported at its true line.
    std::string text = "<svg>";
    int number = statement.line.number;
    for (const Line& line : statement.data) {
        // The opening tag stands on the statement's line. If that is 10 and the data begins at 12,
        // two line breaks go in before the first text.
        text.append(line.number - std::exchange(number, line.number), '\n');
        try {
            text += words.scope.expand(line.text, words.moment);
        } catch (const ArtError& error) {
            // A fault in an expression is reported against the line that holds it, not against the
            // statement.
            line.fail(error.what());
        }
    }
    Element root = parse_xml(text + "</svg>", statement.line.file, statement.line.number);
    const bool sized = words.pull("size", 2);
    // Without a size of its own the figure takes that of the picture, and a width of 0 means that
    // there is none.
    const int width = sized ? words.size() : words.moment.width, height = sized ? words.size() : words.moment.height;
    if (width == 0) throw ArtError("an inline figure needs a size: give the picture one, or add 'size W H'");
    root.attributes["viewBox"] = fmt::format("0 0 {} {}", width, height);
    if (words.pull("flat")) root.attributes["class"] = "flat";
    return placed({pixelated(read_figure(root, statement.line.file, words.palette), words)}, words);
}

}  // namespace vorlani::bake
