#pragma once

#include <cstdint>
#include <random>

#include "runtime/headless/headless_run.h"

namespace vorlani::monkey {

/// Random input that is enough like a player's to get somewhere: strides, bursts of presses, and now and then a slip.
class Hands {
public:
    Hands(HeadlessRun& run, std::uint64_t seed) : run_(run), dice_(seed) {}

    /// Sets the devices for the next frame.
    void move();
    /// From now on only the game's own buttons, so that no reset passes for a way out.
    void calm_down() { calm_ = true; }

    int roll(int count) { return static_cast<int>(dice_() % count); }

private:
    enum Device { KEYBOARD, PAD, TOUCH, DEVICE_COUNT };
    struct Control;

    void change_mood();
    void start_gesture();
    void push(const Control& control);
    void slip();
    void let_go();

    HeadlessRun& run_;
    std::mt19937_64 dice_;
    Device device_ = KEYBOARD;
    /// Of a hundred gestures, so many are directions.
    int restlessness_ = 0;
    int gestures_left_ = 0, frames_down_ = 0, frames_up_ = 0;
    bool calm_ = false;
};

}  // namespace vorlani::monkey
