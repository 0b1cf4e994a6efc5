/*
 * Loads the palette, the themes and the props from the content folder and looks them up by name.
 * The constructor reads them in that order, because the first theme starts from the palette and
 * each later one from a copy of a theme already read. A theme is a table of settings whose values
 * may be keys in turn, so prop and colour names are followed through it until they end in
 * something concrete. The same prop name can thus lead to different props in different themes.
 */
#include "bake/rooms/library.h"

#include <cmath>
#include <cstdio>

namespace vorlani::bake {
namespace {

// Stops the walk when settings lead back to each other, as with a=b and b=a.
constexpr int LONGEST_CHAIN = 16;

const std::map<std::string, bool Prop::*> PROP_FLAGS = {
    {"stretches", &Prop::stretches}, {"walkable", &Prop::walkable}, {"flat", &Prop::flat},
    {"hung", &Prop::hung},           {"arch", &Prop::arch},         {"tall", &Prop::tall},
    {"moving", &Prop::moving},       {"joins", &Prop::joins},       {"texture", &Prop::texture},
};

Prop read_heading(const Line& line) {
    Prop prop{.name = line.word(1)};
    for (size_t index = 2; index < line.words.size(); ++index) {
        const auto [key, value] = parse_setting(line.words[index]);
        if (const auto size = parse_size(key)) {
            prop.size = *size;
        } else if (!value) {
            if (!PROP_FLAGS.contains(key)) line.fail(fmt::format("a prop cannot be '{}'", key));
            prop.*PROP_FLAGS.at(key) = true;
        } else if (key == "door") {
            prop.door = parse_direction(*value);
            if (!prop.door) line.fail("a door is left by up, down, left or right");
        } else if (key == "kind") {
            prop.kind = *value;
        } else {
            prop.settings[key] = *value;
        }
    }
    return prop;
}

/// Several strokes may share a line, parted by semicolons.
void add_strokes(Prop& prop, const Line& line) {
    Line stroke{line.file, line.number};
    for (const std::string& word : line.words) {
        const bool last = word.ends_with(';');
        stroke.words.push_back(word.substr(0, word.size() - last));
        // The end of the line closes a stroke too. The last word is known by its address, since an
        // equal word may occur earlier in the line; "box 1 1; dot 1" gives two strokes.
        if (last || &word == &line.words.back()) {
            prop.strokes.push_back(stroke);
            stroke.words.clear();
        }
    }
}

}  // namespace

std::string Theme::resolve(std::string word) const {
    for (int step = 0; step < LONGEST_CHAIN && settings.contains(word); ++step) word = settings.at(word);
    return word;
}

// Signs are stripped at every link and added up, and the tone is applied once at the end. With
// leaf=green- and green=#204060, "leaf+" comes out as plain #204060, whereas lightening and
// darkening in turn would not quite cancel. A "!" anywhere on the way makes the result glow.
Rgba Theme::colour(std::string word, const Line& line) const {
    int steps = 0;
    bool glows = false;
    for (int link = 0; link < LONGEST_CHAIN; ++link) {
        for (; word.ends_with('+') || word.ends_with('-') || word.ends_with('!'); word.pop_back()) {
            steps += (word.back() == '+') - (word.back() == '-');
            glows |= word.back() == '!';
        }
        if (!settings.contains(word)) break;
        word = settings.at(word);
    }
    const bool is_hex =
        word.size() == 7 && word[0] == '#' && word.find_first_not_of("0123456789abcdefABCDEF", 1) == word.npos;
    if (!is_hex) line.fail(fmt::format("'{}' is not a colour", word));
    return toned(rgb(std::stoul(word.substr(1), nullptr, 16), glows ? GLOWING : 255), steps);
}

// Each step keeps a fixed share of the distance to the darkest or lightest value. A red of 130 at
// -1 becomes 30 + 100 * 0.73 = 103; blue keeps 0.80, so shades lean towards blue.
Rgba toned(Rgba colour, double steps) {
    const auto tone = [steps](uint8_t value, double kept_in_shade, int darkest, int lightest) {
        // A channel already past its limit stays put: a blue of 240 is not pulled down to 215 when
        // lightened.
        const int towards = steps < 0 ? std::min<int>(darkest, value) : std::max<int>(lightest, value);
        const double kept = std::pow(steps < 0 ? kept_in_shade : 0.7, std::abs(steps));
        return static_cast<uint8_t>(std::lround(towards + (value - towards) * kept));
    };
    return {tone(colour.r, 0.73, 30, 255), tone(colour.g, 0.73, 22, 253), tone(colour.b, 0.80, 52, 215), colour.a};
}

Library::Library(const Path& content) : sources_{content / "art/palette", content / "scenery/themes"} {
    Settings palette;
    for (const Line& line : read_lines(sources_[0])) {
        if (!line.words.empty() && line.word(1) != "shadow") palette[line.word(1)] = line.word(2);
    }
    read_themes(sources_[1], palette);
    for (const Path& file : find_files(content / "scenery", ".props")) {
        sources_.push_back(file);
        read_props(file);
    }
}

void Library::read_themes(const Path& file, Settings palette) {
    Theme* theme = nullptr;
    for (const Line& line : read_lines(file)) {
        if (line.words.empty()) continue;
        if (line.words[0] == "theme") {
            if (themes_.contains(line.word(1))) line.fail("there is a theme of this name already");
            // The copy is taken before the new entry exists, so a theme cannot name itself as
            // parent, and the parent has to stand earlier in the file.
            const Theme parent = themes_.empty() ? Theme{palette} : *this->theme(line.word(2), line);
            theme = &(themes_[line.word(1)] = parent);
            continue;
        }
        if (!theme) line.fail("expected 'theme NAME'");
        for (const auto& [key, value] : parse_settings(line, 0)) {
            // The palette and the first theme define the keys; a later theme may only change them,
            // so a misspelt key fails here.
            if (themes_.size() > 1 && !theme->settings.contains(key)) {
                line.fail(fmt::format("'{}' is not a key of the first theme", key));
            }
            theme->settings[key] = value;
        }
    }
}

void Library::read_props(const Path& file) {
    Prop* prop = nullptr;
    for (const Line& line : read_lines(file)) {
        if (line.words.empty()) continue;
        if (line.words[0] == "prop") {
            if (props_.contains(line.word(1))) line.fail("there is a prop of this name already");
            prop = &(props_[line.word(1)] = read_heading(line));
        } else {
            if (!prop) line.fail("expected 'prop NAME'");
            add_strokes(*prop, line);
        }
    }
}

const Theme* Library::theme(const std::string& name, const Line& line) const {
    if (!themes_.contains(name)) line.fail(fmt::format("there is no theme '{}'", name));
    return &themes_.at(name);
}

const Theme* Library::varied(const Theme* theme, const Settings& changes, const Line& line) const {
    if (changes.empty()) return theme;
    Theme varied = *theme;
    for (const auto& [key, value] : changes) {
        if (!varied.settings.contains(key)) line.fail(fmt::format("'{}' is not a key of the themes", key));
        varied.settings[key] = value;
    }
    // This waits until all changes are in, since one may refer to another. What the key stood for
    // before tells what it has to remain: a prop must still lead to a prop and a colour to a
    // colour.
    for (const auto& [key, value] : changes) {
        const std::string before = theme->resolve(key);
        if (props_.contains(before)) {
            prop(key, varied, line);
        } else if (before.size() > 1 && before.find_first_of("#+-!") != before.npos) {
            varied.colour(key, line);
        }
    }
    // Equal settings share one stored theme, so callers that cache by pointer treat them as the
    // same.
    return &variations_.try_emplace(varied.settings, varied).first->second;
}

const Prop* Library::find_prop(const std::string& name, const Theme& theme) const {
    const auto found = props_.find(theme.resolve(name));
    return found == props_.end() ? nullptr : &found->second;
}

const Prop& Library::prop(const std::string& name, const Theme& theme, const Line& line) const {
    const Prop* found = find_prop(name, theme);
    if (!found) line.fail(fmt::format("there is no prop '{}'", theme.resolve(name)));
    return *found;
}

std::optional<Spot> parse_size(const std::string& word) {
    Spot size;
    char rest = 0;
    const bool parsed = std::sscanf(word.c_str(), "%dx%d%c", &size.x, &size.y, &rest) == 2;
    return parsed && size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

std::optional<Spot> parse_direction(const std::string& word) {
    static const std::map<std::string, Spot> DIRECTIONS = {
        {"up", NORTH}, {"down", SOUTH}, {"left", WEST}, {"right", EAST}};
    return DIRECTIONS.contains(word) ? std::optional(DIRECTIONS.at(word)) : std::nullopt;
}

// Splits at the first "=", so "a=b=c" gives the key a and the value b=c.
std::pair<std::string, std::optional<std::string>> parse_setting(const std::string& word) {
    const size_t sign = word.find('=');
    if (sign == word.npos) return {word, std::nullopt};
    return {word.substr(0, sign), word.substr(sign + 1)};
}

Settings parse_settings(const Line& line, size_t first) {
    Settings settings;
    for (size_t index = first; index < line.words.size(); ++index) {
        const auto [key, value] = parse_setting(line.words[index]);
        if (!value) line.fail(fmt::format("expected key=value, not '{}'", key));
        settings[key] = *value;
    }
    return settings;
}

}  // namespace vorlani::bake
