#pragma once

#include "runtime/entity.h"
#include "runtime/names.h"

// From launch to the opening animation.

namespace vorlani {

/// Places the one entity that drives a room of the front end. False for any other room.
bool build_frontend_room(Room room);

class Setup : public Entity {
public:
    void on_create() override;
};

/// The maker's logo.
class PreSplash : public Entity {
public:
    enum Timer { TIMER_HOLD, TIMER_JINGLE };

    double alph = 0;

    void on_create() override;
    void on_alarm(int index) override;
    void on_animation_end() override;
    void draw() override;
};

class Splash : public Entity {
public:
    void on_create() override;
};

}  // namespace vorlani
