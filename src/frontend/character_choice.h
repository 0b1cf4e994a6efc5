#pragma once

#include "data/constants.h"
#include "runtime/entity.h"
#include "runtime/geometry.h"

namespace vorlani {

/// The card of the chosen character: its battle picture's middle and the top of the name below it. Both keep above
/// the touch buttons on the left.
inline constexpr Point CHOSEN_PICTURE{30, 32};
inline constexpr double CHOSEN_NAME_TOP = 58;

/// The carousel of the nine playable characters.
class ChooseACharacter : public Entity {
public:
    int sel = 0;
    /// The fade after the choice. It starts far below 0, so that the jingle is heard first.
    double alph = -2;
    double flash = 0;

    void on_create() override;
    void draw() override;

private:
    void draw_walking_preview() const;
    void draw_carousel() const;
    void fade_to_intro();
    void read_input();

    int preview_frame_ = 0;
};

}  // namespace vorlani
