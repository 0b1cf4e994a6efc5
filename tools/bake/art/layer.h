// What one statement draws: the plain shapes, the modifiers, and putting the result on a frame.
#pragma once

#include "bake/art/words.h"

namespace vorlani::bake {

struct Layer {
    enum Mode { OVER, BEHIND, INSIDE, ERASE, MASK };

    std::vector<Image> frames;
    int x = 0, y = 0;
    bool centred = false;
    Mode mode = OVER;
};

bool is_shape(std::string_view name);
Layer read_shape(std::string_view name, Words& words);

/// One frame for each column of words. Throws SourceError.
std::vector<Image> read_grid(const std::vector<Line>& rows, const Palette& palette);

bool is_modifier(std::string_view name);
/// Applies the rest of the words, in order.
void apply_modifiers(Layer& layer, Words& words);

void draw_layer(Image& canvas, const Layer& layer, size_t frame);

}  // namespace vorlani::bake
