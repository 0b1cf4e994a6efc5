#pragma once

#include "runtime/entity.h"

namespace vorlani {

/// The one controller that outlives every room. Creating it resets the whole game state, which is how a log-off
/// forgets a game; afterwards it runs the clock and the hotkeys and puts the picture on the window.
class Globals : public Entity {
public:
    enum Timer {
        TIMER_STOP_OLD_MUSIC = 0,
        TIMER_AREA_MUSIC = 1,
        TIMER_BORDERLESS = 2,
        TIMER_CENTER_WINDOW = 3,
        TIMER_CLOCK = 11
    };

    void on_create() override;
    void on_room_start() override;
    void on_clean_up() override;
    void begin_update() override;
    void on_alarm(int index) override;
    void update() override;
    void end_update() override;
    void draw() override {}
    using DrawsNothing = Globals;
    void post_draw() override;
};

}  // namespace vorlani
