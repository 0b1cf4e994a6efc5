// One species: its drawing, and every picture made from that.
#pragma once

#include "bake/art/shading.h"
#include "bake/art/variants.h"

namespace vorlani::bake {

constexpr int SPECIES_COUNT = 144;
constexpr int BATTLE_SIZE = 56, ICON_SIZE = 16, PORTRAIT_SIZE = 24;

/// The files of art/creatures, by species.
std::map<int, Path> creature_files(const Path& art_folder);

class Creature {
public:
    Creature(const Path& file, const Palette& palette);

    const Figure& figure() const { return figure_; }
    Shaded battle(int scale) const;
    Shaded icon() const;
    Image portrait() const;
    Recolouring colouring(int variant) const { return variant_colouring(livery_, variant); }

private:
    Figure figure_;
    Point face_;
    double face_size_ = PORTRAIT_SIZE;
    std::optional<Shaded> drawn_icon_;
    Livery livery_;
};

/// Boils a figure down to an icon: the head enlarged, trifles dropped and the eyes kept as whole pixels.
Shaded automatic_icon(const Figure& figure, Point face);

}  // namespace vorlani::bake
