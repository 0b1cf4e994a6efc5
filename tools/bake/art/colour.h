// Colours by name, and the tones that light and shadow make of them.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "bake/image.h"
#include "bake/source.h"

namespace vorlani::bake {

/// What is wrong with a word or a shape. Whoever knows the file and line turns it into a SourceError.
struct ArtError : std::runtime_error {
    template <typename... Args>
    explicit ArtError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Hue in degrees; saturation and lightness from 0 to 1.
struct Hsl {
    double h = 0, s = 0, l = 0;
};

Hsl to_hsl(Rgba colour);
Rgba to_rgba(Hsl colour, uint8_t alpha = 255);
/// The short way round the colour wheel, from -180 to 180.
double hue_difference(double from, double to);
/// How bright the colour looks, from 0 to 1.
double brightness(Rgba colour);
/// Keeps the alpha of `from`.
Rgba mix(Rgba from, Rgba to, double amount);

enum Tone : uint8_t { TONE_EDGE, TONE_SHADE, TONE_BASE, TONE_LIGHT, TONE_COUNT };

/// Shadows lean to violet, lights to yellow.
Rgba toned(Rgba colour, Tone tone);

/// Pairs of an old colour and its replacement.
using Swaps = std::vector<std::pair<Rgba, Rgba>>;
Rgba swapped(Rgba colour, const Swaps& swaps);

class Palette {
public:
    /// Lines of letter, name and value.
    static Palette read(const Path& file);

    /// "#rgb", "#rrggbb", "#rrggbbaa", a letter, a name or "none"; then perhaps a tone (+, -, --) and "@percent".
    Rgba colour(std::string_view word) const;
    /// Takes "name=colour".
    void define(std::string_view assignment);

    /// Takes "old=new".
    void add_swap(Swaps& swaps, std::string_view assignment) const;
    /// The same, but the old colour's shade and highlight follow it.
    void add_dye(Swaps& swaps, std::string_view assignment) const;

private:
    std::optional<Rgba> find(std::string_view name) const;

    std::map<std::string, Rgba, std::less<>> colours_ = {{".", {}}, {"none", {}}};
    std::map<std::string, std::string> name_of_letter_;
};

}  // namespace vorlani::bake
