#pragma once

#include <filesystem>
#include <optional>

#include "runtime/headless/headless_platform.h"
#include "runtime/runtime.h"

namespace vorlani {

/// A game on the headless platform, and the hands that play it. Tests and the drive tool share it.
class HeadlessRun {
public:
    HeadlessPlatform platform;
    /// Paints the end of every step(), so that the screen is always up to date. Otherwise only paint() does.
    bool keep_screen_current = false;

    /// Starts the game, in place of any that was running. The platform and its files stay.
    void launch(GameHooks hooks);

    /// Stops early when the game ends.
    void step(int frames = 1);
    /// Steps until the condition holds; false when it still does not after that many frames.
    template <class Condition>
    [[nodiscard]] bool step_until(Condition&& condition, int limit = 10 * FRAMES_PER_SECOND) {
        for (; limit > 0 && !condition(); --limit) step();
        return static_cast<bool>(condition());
    }

    // Each of these is down for its frames, and then up for one more.
    void press_key(int key) { hold_key(key, 1); }
    void hold_key(int key, int frames);
    void press_pad(PadButton button, int slot = 0);
    /// On the 256 x 144 picture, wherever the view is.
    void tap(double x, double y);

    // These take effect with the next frame.
    void set_key(int key, bool down) {
        if (down && !platform.devices.keys.test(key)) platform.devices.last_key_down = key;
        platform.devices.keys.set(key, down);
    }
    void point_at(double x, double y);

    /// Runs one frame with its pixels.
    const Image& paint();
    /// Writes the last painted frame as a PNG file.
    [[nodiscard]] bool write_screen(const std::filesystem::path& path) const;

private:
    void run(int frames, bool paint_last);

    std::optional<Runtime> runtime_;
};

}  // namespace vorlani
