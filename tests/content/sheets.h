#pragma once

#include <string_view>

#include "content/faults.h"
#include "runtime/sprite_store.h"

namespace vorlani {

/// Looks into the sheets of figures. Each check adds a fault, at the place of use, when the cell is empty.
class Sheets {
public:
    explicit Sheets(Faults& faults) : faults_(faults) {}

    void check_creature(std::string_view place, int species);
    void check_walker(std::string_view place, Sprite sheet, int column);
    void check_battle_picture(std::string_view place, int picture);
    void check_portrait(std::string_view place, int portrait);

private:
    void check_cell(std::string_view place, Sprite sheet, int frame, int index);
    void check_frame(std::string_view place, Sprite sprite, int frame);
    bool is_drawn(Sprite sprite, int frame, PixelArea part);

    Faults& faults_;
    SpriteStore store_;
};

}  // namespace vorlani
