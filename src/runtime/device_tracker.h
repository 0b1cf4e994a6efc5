#pragma once

#include <array>
#include <bitset>
#include <cstddef>

#include "runtime/platform.h"

namespace vorlani {

/// Turns "down or not", told once a frame, into pressed, held and released.
template <std::size_t Count>
class Buttons {
public:
    using Set = std::bitset<Count>;

    void advance(const Set& down) {
        pressed_ = down & ~down_;
        released_ = held_ & ~down;
        held_ = (held_ & down) | pressed_;
        down_ = down;
    }

    void clear(const Set& which) {
        pressed_ &= ~which;
        held_ &= ~which;
        released_ &= ~which;
    }

    const Set& pressed() const { return pressed_; }
    const Set& held() const { return held_; }
    const Set& released() const { return released_; }

private:
    /// Differs from `held_` for a button that was cleared and is still down.
    Set down_;
    Set pressed_, held_, released_;
};

/// The state behind devices.h.
class Devices {
public:
    struct Pad {
        bool connected = false;
        Buttons<PAD_BUTTON_COUNT> buttons;
        Point stick;
        double dead_zone = 0;
    };

    /// Begins a frame.
    void advance(const DeviceState& state);

    Buttons<KEY_COUNT> keys;
    int last_key = 0;
    std::array<Pad, PAD_SLOTS> pads;
    Buttons<MOUSE_MIDDLE + 1> mouse;
    /// In window pixels.
    Point pointer;
    int wheel = 0;
};

}  // namespace vorlani
