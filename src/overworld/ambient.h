#pragma once

#include <functional>

#include "data/constants.h"
#include "overworld/bases.h"

// What moves or is painted over a room without taking any input.

namespace vorlani {

/// How far the night has darkened the tiles of this room: 0 by day, and where no night falls.
double night_darkness();
/// Draws the entity's sprite, and over it the same frame of its night look as far as the night has fallen, as the
/// night tiles are drawn over the day's. For the things that belong to the scenery; figures keep their colours.
void draw_darkening(const Entity& entity, Sprite night_look);

/// Blends the night tiles over the layers behind it. There are two: one for the floors, one for what is overhead.
class NightTime : public Entity {
public:
    void draw() override;
};

/// In a room of many interiors, blacks out all but the screen-sized cell that the player is in.
class RoomBlocker : public Entity {
public:
    void on_create() override;
    void on_alarm(int index) override;
    void end_update() override;
    void draw() override;
};

/// Pecks about while the player is near, and sooner or later flies off.
class Bird : public Placed {
public:
    Bird();

    void on_alarm(int index) override;
    void update() override;
    void draw() override;

private:
    bool within(double distance) const;
};

/// The flying creature that sweeps in from the right to bring somebody or carry them off.
class FlightEntrance : public Entity {
public:
    /// It is made this far to the right of its point.
    static constexpr double APPROACH = 144;

    /// The x of the point; NONE for the errand it is not on.
    double dropoff_x = NONE, pickup_x = NONE;
    /// Makes what it brings.
    std::function<void(double x, double y, double depth)> dropoff_obj;
    /// Finds what it takes, if anything, near the point.
    std::function<Entity*(double x, double y)> pickup_obj;

    FlightEntrance();

    void update() override;
};

/// The mark in the corner of a slide that asks for a press.
class Blinky : public Entity {
public:
    void on_create() override;
    void update() override;
};

/// One stroke over the title screen.
class Lightning : public Entity {
public:
    void on_create() override;
    void on_alarm(int index) override;
    void on_animation_end() override;
};

}  // namespace vorlani
