#include "runtime/headless/headless_run.h"

#include <fstream>
#include <utility>

#include "runtime/draw.h"

namespace vorlani {

void HeadlessRun::launch(GameHooks hooks) { runtime_.emplace(platform, std::move(hooks)); }

void HeadlessRun::run(int frames, bool paint_last) {
    for (; frames > 0 && !runtime_->ended(); --frames) runtime_->step(paint_last && frames == 1);
}

void HeadlessRun::step(int frames) { run(frames, keep_screen_current); }

void HeadlessRun::hold_key(int key, int frames) {
    set_key(key, true);
    run(frames, false);
    set_key(key, false);
    step();
}

void HeadlessRun::press_pad(PadButton button, int slot) {
    DeviceState::Pad& pad = platform.devices.pads.at(slot);
    pad.connected = true;
    pad.buttons.set(button);
    run(1, false);
    pad.buttons.reset(button);
    step();
}

void HeadlessRun::point_at(double x, double y) {
    const Rect area = picture_area();
    platform.devices.pointer = {area.x + (x + 0.5) * area.width / SCREEN_WIDTH,
                                area.y + (y + 0.5) * area.height / SCREEN_HEIGHT};
}

void HeadlessRun::tap(double x, double y) {
    point_at(x, y);
    platform.devices.mouse_buttons.set(MOUSE_LEFT);
    run(1, false);
    platform.devices.mouse_buttons.reset(MOUSE_LEFT);
    step();
}

const Image& HeadlessRun::paint() {
    run(1, true);
    return runtime_->screen();
}

bool HeadlessRun::write_screen(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    return (file << encode_png(runtime_->screen())).flush().good();
}

}  // namespace vorlani
