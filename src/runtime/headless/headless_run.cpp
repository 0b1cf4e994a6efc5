/*
 * Plays a game by changing the headless platform's devices and stepping the runtime. A press sets
 * its input, runs its frames, releases it and runs one more, so that the game sees both the press
 * and the release. launch() must come before any call that steps, paints or writes the screen.
 */
#include "runtime/headless/headless_run.h"

#include <fstream>
#include <utility>

#include "runtime/draw.h"

namespace vorlani {

// The old runtime is destroyed before the new one is built, so two never share the platform.
void HeadlessRun::launch(GameHooks hooks) { runtime_.emplace(platform, std::move(hooks)); }

void HeadlessRun::run(int frames, bool paint_last) {
    // The last two, because a frame that changes the room shows the one before it.
    for (; frames > 0 && !runtime_->ended(); --frames) runtime_->step(paint_last && frames <= 2);
}

void HeadlessRun::step(int frames) { run(frames, keep_screen_current); }

void HeadlessRun::hold_key(int key, int frames) {
    set_key(key, true);
    step(frames);
    set_key(key, false);
    step();
}

void HeadlessRun::press_pad(PadButton button, int slot) {
    DeviceState::Pad& pad = platform.devices.pads.at(slot);
    // The pad stays connected after the press.
    pad.connected = true;
    pad.buttons.set(button);
    step();
    pad.buttons.reset(button);
    step();
}

void HeadlessRun::point_at(double x, double y) {
    const Rect area = picture_area();
    // The half aims at the middle of a pixel: with the picture 1536 wide from 0, x = 10 gives 63,
    // midway between 60 and 66.
    platform.devices.pointer = {area.x + (x + 0.5) * area.width / SCREEN_WIDTH,
                                area.y + (y + 0.5) * area.height / SCREEN_HEIGHT};
}

void HeadlessRun::tap(double x, double y) {
    point_at(x, y);
    platform.devices.mouse_buttons.set(MOUSE_LEFT);
    step();
    platform.devices.mouse_buttons.reset(MOUSE_LEFT);
    step();
}

const Image& HeadlessRun::paint() {
    run(1, true);
    return runtime_->screen();
}

bool HeadlessRun::write_screen(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    const Image& screen = runtime_->screen();
    // Before the first painted frame, a black picture of the window's size is written instead.
    const bool painted = !screen.pixels.empty();
    return (file << encode_png(painted ? screen : Image(platform.headless_window.size(), OPAQUE))).flush().good();
}

}  // namespace vorlani
