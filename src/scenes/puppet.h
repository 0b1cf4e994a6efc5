#pragma once

#include "overworld/figures.h"
#include "runtime/entities.h"

namespace vorlani {

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
/// An offset in tiles, right and down.
constexpr Point tiles(double right, double down) { return {right * TILE, down * TILE}; }

/// A figure that exists only for a scene. It shows nothing until a verb dresses it.
class Actor : public Entity, public Person {
public:
    Actor() { image_speed = 0; }

    /// Set by ANI_QUIT_ON_STOP, for puppets that should fall still once they stop moving.
    bool quit_animating_on_stop = false;

    void draw() override;
};

/// How a scene names a figure: whichever awake entity of a kind is nearest to a point when the verb runs.
struct Puppet {
    Point at;
    Entity* (*find_near)(double x, double y) = nullptr;
    Entity& (*create_at)(double x, double y, double depth) = nullptr;

    Entity* find() const { return find_near(at.x, at.y); }
};

template <class Kind>
constexpr Puppet puppet(Point at) {
    return {at, [](double x, double y) -> Entity* { return nearest<Kind>(x, y); },
            [](double x, double y, double depth) -> Entity& { return create<Kind>(x, y, depth); }};
}

}  // namespace vorlani
