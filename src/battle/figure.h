#pragma once

namespace vorlani {

/// How a creature's large picture moves: its size, its idle bob and its blinking when hit. Time is counted in
/// ticks, two to a frame.
struct Figure {
    double mon_scale = 0;
    /// Pixels down, the direction of the bob, and ticks since it last moved.
    int vobble = 0, vobinc = 1, vobtmr = 0;
    int hit_timer = 0;
    bool hit_visible = true;

    void grow();
    void shrink();
    void battle_damage_reaction();
    /// A figure that is `held_still` does not bob.
    void tick(bool held_still, bool hurried);
};

}  // namespace vorlani
