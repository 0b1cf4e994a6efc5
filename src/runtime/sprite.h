#pragma once

#include "runtime/geometry.h"
#include "runtime/names.h"

namespace vorlani {

struct SpriteInfo {
    int width = 0, height = 0;
    int frames = 0;
    double fps = 0;
    Point origin;
    /// Measured from the frame's top-left corner.
    Box box;
};

/// All zero for a sprite that does not exist.
const SpriteInfo& sprite_info(Sprite sprite);
inline bool sprite_exists(Sprite sprite) { return sprite_info(sprite).frames > 0; }
void set_sprite_origin(Sprite sprite, Point origin);

}  // namespace vorlani
