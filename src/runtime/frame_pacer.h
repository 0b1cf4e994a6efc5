#pragma once

#include <chrono>

#include "runtime/geometry.h"

namespace vorlani {

/// Keeps the game at its own pace, whatever the display's.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point now) : next_step_(now) {}

    Clock::time_point next_step() const { return next_step_; }

    /// More than one after a slow frame. A long stall, such as a dialog, is not made up for.
    int take_steps_due(Clock::time_point now) {
        if (now - next_step_ >= MOST_STEPS_AT_ONCE * STEP) next_step_ = now;
        int due = 0;
        for (; next_step_ <= now; next_step_ += STEP) ++due;
        return due;
    }

private:
    static constexpr Clock::duration STEP = Clock::duration(std::chrono::seconds(1)) / FRAMES_PER_SECOND;
    static constexpr int MOST_STEPS_AT_ONCE = 6;

    Clock::time_point next_step_;
};

}  // namespace vorlani
