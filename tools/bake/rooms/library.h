// What maps are made from: the themes and props of content/scenery.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/image.h"
#include "bake/rooms/grid.h"
#include "bake/source.h"

namespace vorlani::bake {

using Settings = std::map<std::string, std::string>;

/// Colours and choices of art by key. A value may name another key: roof -> red -> #e5484d.
struct Theme {
    Settings settings;

    /// Follows the word until it is no key.
    std::string resolve(std::string word) const;
    /// "wood", "#a8683f", "wood-" (a shade), "wood++" (lighter twice), "glass!" (lit at night).
    Rgba colour(std::string word, const Line& line = {}) const;
};

/// Below zero a shade, leaning to violet; above zero a light, leaning to yellow.
Rgba toned(Rgba colour, double steps);

struct Prop {
    std::string name;
    Spot size{1, 1};
    bool stretches = false;  // may be placed at any size
    bool walkable = false;
    bool flat = false;         // lies under every other prop and has no outline
    bool hung = false;         // stands in a wall or a cliff
    bool arch = false;         // only its first and last columns block
    bool tall = false;         // stops the hovercraft too
    bool moving = false;       // drawn anew for each frame
    bool joins = false;        // reaches out to neighbours of its own kind
    bool texture = false;      // covers the ground, and wraps round at its edges
    std::optional<Spot> door;  // has a door in its bottom row, which one leaves in this direction
    std::string kind;          // an instance that comes with it
    Settings settings;
    std::vector<Line> strokes;
};

class Library {
public:
    explicit Library(const Path& content);

    /// The files whose change alters every room.
    const std::vector<Path>& sources() const { return sources_; }
    const std::map<std::string, Prop>& props() const { return props_; }

    const Theme* theme(const std::string& name, const Line& line) const;
    /// Equal themes share one address.
    const Theme* varied(const Theme* theme, const Settings& changes, const Line& line) const;

    /// The theme has a say: a "tree" is an oak in one and a pine in another.
    const Prop* find_prop(const std::string& name, const Theme& theme) const;
    const Prop& prop(const std::string& name, const Theme& theme, const Line& line = {}) const;

private:
    void read_themes(const Path& file, Settings palette);
    void read_props(const Path& file);

    std::vector<Path> sources_;
    std::map<std::string, Theme> themes_;
    std::map<std::string, Prop> props_;
    mutable std::map<Settings, Theme> variations_;
};

/// "5x4"
std::optional<Spot> parse_size(const std::string& word);
/// "up", "down", "left" or "right"
std::optional<Spot> parse_direction(const std::string& word);
/// The two sides of "key=value". Without the sign the whole word is the key.
std::pair<std::string, std::optional<std::string>> parse_setting(const std::string& word);
/// The line's words from `first` on, which must all be settings.
Settings parse_settings(const Line& line, size_t first);

}  // namespace vorlani::bake
