/*
 * Turns colour words into RGBA values and derives the tones and swaps that recolour a picture.
 * Palette::colour resolves a word by peeling off its suffixes and calling itself on the rest, down
 * to a palette entry or a hex value. Tones are computed in HSL, by way of to_hsl and to_rgba. The
 * swap lists are ordered: swapped() takes the first pair that matches, so the order in which
 * add_swap and add_dye append decides which replacement wins.
 */
#include "bake/art/colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorlani::bake {
namespace {

constexpr double VIOLET = 270, YELLOW = 54;

uint8_t to_byte(double value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))); }

// Accepts a number only if it fills the whole text; an empty text, a stray character or a value
// beyond 32 bits gives nothing.
std::optional<uint32_t> parse_digits(std::string_view digits, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return {};
    return value;
}

std::optional<Rgba> parse_hex(std::string_view digits) {
    const auto value = parse_digits(digits, 16);
    if (!value) return {};
    switch (digits.size()) {
        // Spreads the three digits over three bytes and doubles each: 0xABC becomes 0x0A0B0C, and
        // times 0x11 that is 0xAABBCC.
        case 3: return rgb(((*value & 0xF00) << 8 | (*value & 0xF0) << 4 | (*value & 0xF)) * 0x11);
        case 6: return rgb(*value);
        case 8: return rgb(*value >> 8, *value & 0xFF);
        default: return {};
    }
}

std::pair<std::string, std::string> sides(std::string_view assignment) {
    // The search starts at the second character, so the name is never empty and may itself be an
    // equals sign.
    const size_t equals = assignment.find('=', 1);
    if (equals == assignment.npos) throw ArtError("expected NAME=COLOUR, not '{}'", assignment);
    return {std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1))};
}

}  // namespace

Hsl to_hsl(Rgba colour) {
    const double r = colour.r / 255.0, g = colour.g / 255.0, b = colour.b / 255.0;
    const auto [low, high] = std::minmax({r, g, b});
    const double chroma = high - low, lightness = (high + low) / 2;
    // Greys have no hue. Leaving here also keeps the division below from zero, since black and
    // white have no chroma.
    if (chroma == 0) return {0, 0, lightness};
    // Adding 6 keeps the red sector from going negative: magenta gives -1 + 6 = 5, which is 300
    // degrees. Sums of 6 and more are folded back by fmod.
    const double sector = high == r ? (g - b) / chroma + 6 : high == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
    return {std::fmod(sector * 60, 360), chroma / (1 - std::abs(2 * lightness - 1)), lightness};
}

Rgba to_rgba(Hsl colour, uint8_t alpha) {
    const double lightness = std::clamp(colour.l, 0.0, 1.0);
    const double reach = std::clamp(colour.s, 0.0, 1.0) * std::min(lightness, 1 - lightness);
    // Brings any hue into one turn, so callers may pass -21 and get 339.
    const double hue = colour.h - 360 * std::floor(colour.h / 360);
    const auto channel = [&](int offset) {
        // For pure red reach is 0.5: offset 0 gives k = 0, clamped to -1, and so 255, while
        // offsets 8 and 4 are clamped to 1 and give 0.
        const double k = std::fmod(offset + hue / 30, 12);
        return to_byte(255 * (lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0)));
    };
    return {channel(0), channel(8), channel(4), alpha};
}

// From 350 to 10 the plain difference is -340, and the remainder makes it 20.
double hue_difference(double from, double to) { return std::remainder(to - from, 360); }

double brightness(Rgba colour) { return (0.30 * colour.r + 0.59 * colour.g + 0.11 * colour.b) / 255; }

Rgba mix(Rgba from, Rgba to, double amount) {
    const auto channel = [&](double a, double b) { return to_byte(std::lerp(a, b, amount)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), from.a};
}

Rgba toned(Rgba colour, Tone tone) {
    const Hsl base = to_hsl(colour);
    const auto leaning = [&](double toward, double most, double saturation, double lightness) {
        // Moves the hue toward the target by no more than `most` degrees. Red at 0 is 90 short of
        // violet the other way round, so an edge takes it to -21, which to_rgba wraps.
        const double hue = base.h + std::clamp(hue_difference(base.h, toward), -most, most);
        return to_rgba({hue, base.s * saturation, lightness}, colour.a);
    };
    switch (tone) {
        case TONE_EDGE: return mix(leaning(VIOLET, 21, 0.72, base.l * 0.40), INK, 0.1);
        // A touch of violet keeps the shadows of whites and greys from looking dirty.
        case TONE_SHADE: return mix(leaning(VIOLET, 12, 0.72, base.l * 0.78), rgb(0x5C4A9C), 0.12 * base.l * base.l);
        // Goes 38% of the way to white, so lightness 0.5 becomes 0.69 and can never pass 1.
        case TONE_LIGHT: return leaning(YELLOW, 9, 1, base.l + (1 - base.l) * 0.38);
        default: return colour;
    }
}

Rgba swapped(Rgba colour, const Swaps& swaps) {
    // A replacement is not looked up again, so swapping two colours for each other works.
    const auto swap = std::ranges::find(swaps, colour, &Swaps::value_type::first);
    return swap == swaps.end() ? colour : swap->second;
}

Palette Palette::read(const Path& file) {
    Palette palette;
    for (const Line& line : read_lines(file)) {
        if (line.words.empty()) continue;
        try {
            // The value is resolved before either key is stored, so it may build on colours from
            // earlier lines but not from later ones.
            palette.colours_[line.word(0)] = palette.colours_[line.word(1)] = palette.colour(line.word(2));
            palette.name_of_letter_[line.word(0)] = line.word(1);
        } catch (const ArtError& error) {
            line.fail(error.what());
        }
    }
    return palette;
}

std::optional<Rgba> Palette::find(std::string_view name) const {
    if (const auto known = colours_.find(name); known != colours_.end()) return known->second;
    return name.starts_with('#') ? parse_hex(name.substr(1)) : std::nullopt;
}

Rgba Palette::colour(std::string_view word) const {
    // The whole word comes first, so an entry whose name ends in a sign is not taken for a tone.
    if (const auto plain = find(word)) return *plain;
    if (const size_t at = word.rfind('@'); at != word.npos && at > 0) {
        if (const auto percent = parse_digits(word.substr(at + 1), 10)) {
            // "red-@50" is the shade of red with its alpha halved, 255 becoming 128.
            Rgba result = colour(word.substr(0, at));
            result.a = to_byte(result.a * (*percent / 100.0));
            return result;
        }
    }
    // The double sign must be tried before the single one, or "red--" would be read as the shade
    // of "red-".
    for (const auto& [suffix, tone] : {std::pair{"--", TONE_EDGE}, {"-", TONE_SHADE}, {"+", TONE_LIGHT}}) {
        const size_t length = std::string_view(suffix).size();
        if (word.size() > length && word.ends_with(suffix)) {
            return toned(colour(word.substr(0, word.size() - length)), tone);
        }
    }
    throw ArtError("unknown colour '{}'", word);
}

void Palette::define(std::string_view assignment) {
    const auto [name, value] = sides(assignment);
    // The old value is still there while the right side is resolved, so "red=red-" darkens red.
    colours_[name] = colour(value);
    // A letter given a new colour no longer stands for its old name, and add_dye must not take
    // that name along.
    name_of_letter_.erase(name);
}

void Palette::add_swap(Swaps& swaps, std::string_view assignment) const {
    const auto [from, to] = sides(assignment);
    swaps.emplace_back(colour(from), colour(to));
}

void Palette::add_dye(Swaps& swaps, std::string_view assignment) const {
    const auto [from, to] = sides(assignment);
    const Rgba dye = colour(to);
    const auto follow = [&](const std::string& name, Tone tone) {
        if (const auto old = find(name)) swaps.emplace_back(*old, toned(dye, tone));
    };
    swaps.emplace_back(colour(from), dye);
    // Either the letter or the name may be dyed. With r for red, the entries R and light_red
    // follow as shade and light, if the palette has them.
    for (const auto& [letter, name] : name_of_letter_) {
        if (from != letter && from != name) continue;
        follow(std::string(1, static_cast<char>(std::toupper(letter[0]))), TONE_SHADE);
        follow("light_" + name, TONE_LIGHT);
    }
    // Serves letters that have no name, such as those made by define(). A pair repeated from the
    // loop has no effect, as the first match wins.
    if (from.size() == 1) follow(std::string(1, static_cast<char>(std::toupper(from[0]))), TONE_SHADE);
    // The computed tones come last, so that the palette's own shade and light entries take
    // precedence where the colours coincide.
    swaps.emplace_back(toned(colour(from), TONE_SHADE), toned(dye, TONE_SHADE));
    swaps.emplace_back(toned(colour(from), TONE_LIGHT), toned(dye, TONE_LIGHT));
    swaps.emplace_back(toned(colour(from), TONE_EDGE), toned(dye, TONE_EDGE));
}

}  // namespace vorlani::bake
