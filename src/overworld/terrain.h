#pragma once

#include "overworld/bases.h"

// What shapes the player's way besides the tile layers.

namespace vorlani {

/// A wall, unseen unless it is given a sprite.
class Collision : public CollisionBase {
public:
    Collision();

    void draw() override;
};

/// Makes the partner solid for a moment, so that a tap towards it turns the player instead of swapping the two.
class CollFollower : public CollisionBase {
public:
    void on_create() override;
    void on_alarm(int index) override;
};

/// An invisible ledge: hopped over from above, a wall from every other side.
class Cliff : public Placed {};

/// A wall that only shows from close by.
class InvisibleBox : public CollisionBase {
public:
    InvisibleBox();

    void on_room_start() override;
    void draw() override;
};

/// A shore tile. Running onto it with the surfboard hops the player that many tiles, onto the water.
class SurfingTrigger : public Placed {
public:
    int x_jump = 0, y_jump = 0;

    void collide() override;

private:
    int count = 0;
};

/// A water tile. Running on it hops the player that many tiles, back to land.
class SurfingStop : public Placed {
public:
    int x_jump = 0, y_jump = 0;

    void on_create() override;
    void on_alarm(int index) override;
    void collide() override;
};

/// Opens now and then. Surfing into it while it is open starts a wild battle.
class Whirlpool : public Placed {
public:
    Whirlpool();

    bool open() const;

    void on_create() override;
    void on_alarm(int index) override;
    void on_animation_end() override;

private:
    void rest();
};

/// Stands until a story counter reaches a value. Its placed frame is one of the looks below.
class PathBlocker : public CollisionBase {
public:
    enum Picture { ROAD_BARRIER, CONES, XER_CRATE, ROPE, RUBBLE, RAILINGS, FORCE_FIELD };

    int target_quest = 0;
    int target_quest_target_value = 1;
    bool stay_anyway = false;

    PathBlocker();

    void on_create() override;
    void on_alarm(int index) override;
    void draw() override { draw_on_each_tile(); }
};

/// A barrier that stands until the player has all eight badges.
class RangerBlockout : public CollisionBase {
public:
    RangerBlockout();

    void on_create() override;
    void draw() override { draw_on_each_tile(); }
};

/// The shutter that the element pedestals open.
class SlotMachineDoor : public CollisionBase {
public:
    SlotMachineDoor();

    void draw() override { draw_on_each_tile(); }
};

}  // namespace vorlani
