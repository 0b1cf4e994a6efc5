#pragma once

#include <SDL.h>

#include <array>
#include <string>

#include "runtime/platform.h"

namespace vorlani {

/// Keys, pads and pointer, from SDL's events. SDL reports the first finger on a touch screen as the mouse.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Takes all waiting events. The pointer is in SDL's window coordinates.
    DeviceState poll();
    /// The text that the keyboard made before the last poll().
    const std::string& typed() const { return typed_; }

private:
    void handle(const SDL_Event& event);
    void connect_pad(int device_index);
    void disconnect_pad(SDL_JoystickID id);
    void set_pad_button(SDL_JoystickID id, int button, bool down);
    void move_pad_axis(const SDL_ControllerAxisEvent& event);
    /// -1 for a pad that has none.
    int slot_of(SDL_JoystickID id) const;

    DeviceState down_;
    /// What went down since the last poll, which counts even when it is up again.
    DeviceState tapped_;
    std::array<SDL_GameController*, PAD_SLOTS> pads_{};
    std::string typed_;
    int polls_since_pad_search_ = 0;
};

}  // namespace vorlani
