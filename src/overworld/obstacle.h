#pragma once

#include "overworld/bases.h"

namespace vorlani {

/// Blocks the way until the player brings the right tool. It is back at the next room entry.
class Obstacle : public Talkable {
public:
    /// The placed frames. Those from 3 to 6 (stump, barrel, crate, statue) and the ice never go.
    enum Kind { SMALL_TREE = 0, CRACKED_ROCK = 1, DEAD_WOOD = 2, THICKET = 7, NUU_BOULDER = 8, ICE = 9 };

    Obstacle();

    /// The item that clears it; NONE when nothing does.
    int tool() const;

    void update() override;
    void draw() override;

private:
    void draw_break();

    bool destructing = false;
    int destroy_tick = 0, destroy_frame = 0;
};

}  // namespace vorlani
