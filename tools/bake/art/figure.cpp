/*
 * Flattens an SVG tree into a list of coloured parts in document order. `read_figure` checks the
 * viewBox and starts `FigureReader::add` at the root. For each element `add` works out a style
 * from the one handed down, then passes it on to the children of a group, follows a <use> to its
 * target, or turns the element into a shape and appends its fill and stroke to `parts`. Styles are
 * copied on the way down, so siblings do not affect each other.
 */
#include "bake/art/figure.h"

#include <algorithm>
#include <set>

namespace vorlani::bake {
namespace {

// Counts every element on the way down, groups included. A <use> takes two levels, its own and its
// target's, so one that leads back to itself soon reaches the limit instead of recursing without
// end.
constexpr int DEEPEST_NESTING = 32;

const std::map<std::string, Role> ROLES = {
    {"solid", Role::SOLID}, {"join", Role::JOIN},   {"mark", Role::MARK},   {"flat", Role::FLAT},
    {"glow", Role::GLOW},   {"shade", Role::SHADE}, {"light", Role::LIGHT}, {"cut", Role::CUT},
};

/// Ignoring these would draw something other than what their author sees in a browser.
const std::set<std::string> REFUSED_ATTRIBUTES = {"style",     "opacity", "fill-opacity", "stroke-opacity",
                                                  "clip-path", "mask",    "filter"};
// These are skipped with all their children, but `find_id` still searches them, so a <use> can
// draw what <defs> holds.
const std::set<std::string> UNDRAWN_ELEMENTS = {"defs", "title", "desc", "icon"};

/// What an element hands down to its children.
struct Style {
    // A template for the parts to come: ids, role and flags gather here, while shape and colour
    // are set in `add_parts`.
    Part part;
    Transform transform;
    // Empty until an element on the way down sets a fill, which is not the same as a fill set to a
    // transparent colour.
    std::optional<Rgba> fill;
    Rgba stroke;
    Pen pen;
    int depth = 0;
};

// Takes the first number of the attribute, or `otherwise` if it holds none.
double number(const Element& element, const std::string& key, double otherwise = 0) {
    const std::vector<double> numbers = parse_numbers(element.attribute(key));
    return numbers.empty() ? otherwise : numbers[0];
}

// Serves both line caps and joins; names not listed here, such as butt and miter, give SHARP.
Pen::Ending ending(const std::string& name) {
    if (name == "round") return Pen::ROUND;
    return name == "square" || name == "bevel" ? Pen::SQUARE : Pen::SHARP;
}

// A role replaces the inherited one, but the flags are only ever switched on, so a child cannot
// undo its group's "keep". Names apply in the order written. "bare" passes without effect because
// `read_figure` looks for it on the root.
void apply_class(Part& part, const std::string& name) {
    if (ROLES.contains(name)) {
        part.role = ROLES.at(name);
    } else if (name == "eye") {
        part.role = Role::FLAT;
        part.eye = part.keeps_colour = true;
    } else if (name == "keep") {
        part.keeps_colour = true;
    } else if (name == "detail") {
        part.detail = true;
    } else if (!name.empty() && name != "bare") {
        throw ArtError("unknown class '{}'", name);
    }
}

Shape shape_of(const Element& element) {
    const auto value = [&](const std::string& key) { return number(element, key); };
    const std::string& name = element.name;
    if (name == "path") return parse_path(element.attribute("d"));
    if (name == "circle") return {ellipse_contour({value("cx"), value("cy")}, value("r"), value("r"))};
    if (name == "ellipse") return {ellipse_contour({value("cx"), value("cy")}, value("rx"), value("ry"))};
    if (name == "line") return {{{{value("x1"), value("y1")}, {value("x2"), value("y2")}}, false}};
    // In path data, further pairs of numbers after an M are lines, so a list of points needs only
    // the letter in front, and a Z to close it.
    if (name == "polyline") return parse_path("M" + element.attribute("points"));
    if (name == "polygon") return parse_path("M" + element.attribute("points") + "Z");
    if (name == "rect") {
        // As in SVG, a corner radius given for one direction also serves the other; with neither,
        // both are 0.
        return {rectangle_contour({value("x"), value("y")}, value("width"), value("height"),
                                  number(element, "rx", value("ry")), number(element, "ry", value("rx")))};
    }
    throw ArtError("<{}> cannot be drawn", name);
}

const Element* find_id(const Element& element, const std::string& id) {
    if (element.attribute("id") == id) return &element;
    for (const Element& child : element.children) {
        if (const Element* found = find_id(child, id)) return found;
    }
    return nullptr;
}

struct FigureReader {
    const Element& root;
    const Path& file;
    const Palette& palette;
    std::vector<Part> parts;

    Style restyled(Style style, const Element& element) const {
        if (++style.depth > DEEPEST_NESTING) throw ArtError("a <use> uses itself");
        for (const auto& [key, value] : element.attributes) {
            if (REFUSED_ATTRIBUTES.contains(key)) throw ArtError("the attribute '{}' is not supported", key);
            // Ids pile up, so a part carries those of the groups around it as well as its own.
            if (key == "id") style.part.ids.push_back(value);
            if (key == "fill") style.fill = palette.colour(value);
            if (key == "fill-rule") style.part.even_odd = value == "evenodd";
            if (key == "stroke") style.stroke = palette.colour(value);
            if (key == "stroke-width") style.pen.width = number(element, key);
            if (key == "stroke-linecap") style.pen.cap = ending(value);
            if (key == "stroke-linejoin") style.pen.join = ending(value);
            if (key == "stroke-dasharray") style.pen.dashes = parse_numbers(value == "none" ? "" : value);
            // The element's own transform acts on its points first, the inherited one after it.
            if (key == "transform") style.transform = style.transform * parse_transform(value);
        }
        for (const std::string& name : split(element.attribute("class"), ' ')) apply_class(style.part, name);
        return style;
    }

    void add_parts(const Shape& shape, const Style& style) {
        // With no fill given, a shape with a visible stroke stays hollow and one without is filled
        // with INK. A browser would fill both.
        const Rgba fill = style.fill.value_or(style.stroke.a > 0 ? Rgba{} : INK);
        Part part = style.part;
        if (fill.a > 0) {
            part.shape = style.transform(shape);
            part.colour = fill;
            parts.push_back(part);
        }
        if (style.stroke.a == 0) return;
        // The stroke is made before the transform, so its width is scaled along with the shape.
        part.shape = style.transform(stroked(shape, style.pen));
        part.colour = style.stroke;
        // The fill's rule does not suit the stroke's outline: under even-odd, overlaps in it would
        // become holes.
        part.even_odd = false;
        parts.push_back(part);
    }

    void add_use(const Element& element, Style style) {
        const std::string link = element.attribute("href", element.attribute("xlink:href"));
        // Drops the leading '#'. An empty link or a lone '#' must not reach the search, since an
        // empty id could match an element that has none.
        const Element* used = link.size() > 1 ? find_id(root, link.substr(1)) : nullptr;
        if (!used) throw ArtError("nothing has the id '{}'", link);
        // The inherited style already holds the transform of the <use>, so its x and y shift the
        // target before that transform acts.
        style.transform = style.transform * Transform{1, 0, 0, 1, number(element, "x"), number(element, "y")};
        // Unlike in a browser the copy's own colours and class win, so that a near leg can serve as the far one.
        Element copy = *used;
        // Only the target's own attributes give way, and only those the <use> sets itself;
        // elements inside a copied group keep theirs.
        for (const char* key : {"fill", "stroke", "class"}) {
            if (element.attributes.contains(key)) copy.attributes.erase(key);
        }
        add(copy, style);
    }

    void add(const Element& element, const Style& inherited) try {
        if (UNDRAWN_ELEMENTS.contains(element.name)) return;
        const Style style = restyled(inherited, element);
        if (element.name == "svg" || element.name == "g") {
            for (const Element& child : element.children) add(child, style);
        } else if (element.name == "use") {
            add_use(element, style);
        } else {
            add_parts(shape_of(element), style);
        }
    } catch (const ArtError& error) {
        throw SourceError(file, element.line, error.what());
    }
};

}  // namespace

Figure read_figure(const Element& svg, const Path& file, const Palette& palette) try {
    const std::vector<double> box = parse_numbers(svg.attribute("viewBox"));
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw ArtError("expected viewBox=\"X Y WIDTH HEIGHT\"");
    FigureReader reader{svg, file, palette};
    // The root goes through `add` like any group, so a fill or class on <svg> is handed down to
    // the whole figure.
    reader.add(svg, {});
    const bool bare = std::ranges::count(split(svg.attribute("class"), ' '), "bare") > 0;
    // The viewBox gives a corner and a size, the bounds two corners: 2 3 10 20 becomes 2, 3, 12,
    // 23.
    return {{box[0], box[1], box[0] + box[2], box[1] + box[3]}, !bare, std::move(reader.parts)};
} catch (const ArtError& error) {
    throw SourceError(file, svg.line, error.what());
}

}  // namespace vorlani::bake
