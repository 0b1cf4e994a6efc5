#pragma once

#include <string_view>

#include "runtime/entity.h"

namespace vorlani {

/// Its existence means that the first-start notice has been seen.
constexpr std::string_view STARTUP_MARKER_FILE = "startup.ini";

/// The title screen, where a launch, a log-off and a soft reset all end up.
class Title : public Entity {
public:
    enum Timer { TIMER_BOB, TIMER_DAY, TIMER_LIGHTNING };

    /// The art's bob in pixels, and its direction.
    int count = 0, incr = 1;
    /// The weight of the art's night version.
    double midnight = 0;
    double alph = 1;
    bool showing_notice = false;

    void on_create() override;
    void on_alarm(int index) override;
    void update() override;
    void draw() override;

private:
    void reset_timers();
    void strike_lightning();
    void turn_day_and_night();
    void draw_sky() const;
    void draw_art() const;
    /// True when the player has just dismissed it.
    bool run_notice();

    int next_strike_ = 0;
};

}  // namespace vorlani
