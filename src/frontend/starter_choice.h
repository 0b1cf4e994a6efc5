#pragma once

#include <array>

#include "runtime/entity.h"

namespace vorlani {

constexpr std::array STARTER_SPECIES{0, 3, 6};

/// The choice of a starter. It outlives its room, to fade the world back in.
class ChooseAMon : public Entity {
public:
    enum Timer { TIMER_SPARKLE };

    int sel = 1;
    /// The colouring of each starter.
    std::array<int, STARTER_SPECIES.size()> _unique{};
    /// The two that were not chosen shrink away.
    double scale = 1;
    double alph = 0;
    bool picked = false;

    void on_create() override;
    void on_alarm(int index) override;
    void draw() override;
    void draw_gui_late() override;

    /// The middle of a starter as drawn.
    Point place_of(int slot) const;
    /// Where the hand's fingertip is, over the chosen one.
    Point hand_place() const;

private:
    void draw_starters() const;
    void read_input();
};

/// The sparkle on a starter of a rare colouring.
class UniqueReveal : public Entity {
public:
    UniqueReveal();

    void on_animation_end() override;
};

}  // namespace vorlani
